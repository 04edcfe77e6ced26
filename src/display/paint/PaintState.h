#pragma once

// What the renderer remembers of an element. Rectangles are in stage pixels, as of the last frame.

#include <QRect>

#include <memory>

namespace fennick::display {

class Layer;

struct PaintState {
    /// What the element and its children cover.
    QRect bounds;
    /// The same without the element's filters, and measured from the element's origin.
    QRect layerBox;
    /// What children that have been removed used to cover.
    QRect vacated;
    /// The kept pixels of an element that is filtered, tinted or faded as a whole.
    std::unique_ptr<Layer> layer;
    /// More than one thing is painted, so parts could shine through each other in a fade.
    bool compound = false;
    bool lookChanged = true;
    bool compositionChanged = true;
    bool descendantChanged = false;
};

/// What painting has cost so far.
struct PaintStatistics {
    int layersRendered = 0;
    int blurs = 0;
};

} // namespace fennick::display
