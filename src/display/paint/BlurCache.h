#pragma once

// The blurred masks of one stage. A shadow rests only on the outline of what casts it, and the cards of one size all
// have the same, so a shape is blurred once however many layers show it: after a turn of the device, a table of fifty
// cards needs a handful of blurs instead of fifty.

#include "display/paint/PixelOps.h"

#include <list>

namespace fennick::display {

class BlurCache {
public:
    /// The opacity of the source, blurred and grown by the blur's reach, like `blurredMask`.
    Pixels mask(const Pixels& source, double blur);
    /// The source itself, blurred. Such blurs are rare and not kept.
    Pixels image(const Pixels& source, double blur);

    /// How many blurs were computed rather than found.
    [[nodiscard]] int blurs() const { return blurs_; }

private:
    struct Entry {
        Silhouette silhouette;
        double blur = 0;
        std::size_t hash = 0;
        /// Its offset is measured from the silhouette's box.
        Pixels mask;

        [[nodiscard]] qsizetype bytes() const { return silhouette.levels.size() + mask.image.sizeInBytes(); }
    };

    /// The one used last comes first.
    std::list<Entry> entries_;
    qsizetype bytes_ = 0;
    int blurs_ = 0;
};

} // namespace fennick::display
