#pragma once

// What the layout pass remembers of an element.

#include <QSizeF>

namespace fennick::display {

struct LayoutState {
    QSizeF naturalSize{0, 0};
    /// The size at the last resize event.
    QSizeF announcedSize{0, 0};
    bool needsMeasure = true;
    bool needsLayout = true;
    /// The element or one below it has to be measured; has to be laid out.
    bool measurePending = true;
    bool layoutPending = true;
    /// Laid out since its last update-complete event.
    bool updated = false;
    bool created = false;
};

} // namespace fennick::display
