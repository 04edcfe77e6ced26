/*
 * Finds masks by silhouette and blur in a list ordered by last use, and computes those it lacks. A
 * mask is stored relative to its silhouette's box, so sources at different offsets can share it.
 */
#include "display/paint/BlurCache.h"

#include <QHashFunctions>

#include <algorithm>

namespace fennick::display {

namespace {

/// Room for the shadows of a whole table in both orientations, and more.
constexpr qsizetype KEPT_BYTES = 8 * 1024 * 1024;

} // namespace

Pixels BlurCache::mask(const Pixels& source, double blur) {
    Silhouette silhouette = silhouetteOf(source.image);
    const QPoint corner = source.offset + silhouette.box.topLeft();
    const std::size_t hash = qHash(silhouette.levels);
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
        // The cheap comparisons come first, so silhouettes are compared in full only when hash and
        // blur agree.
        return entry.hash == hash && entry.blur == blur && entry.silhouette == silhouette;
    });
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
    } else {
        ++blurs_;
        Pixels mask = blurredMask(source, blur);
        // With the corner at (12, 23), a mask at (6, 17) is stored at (-6, -6); a source whose
        // corner is (100, 50) then gets it at (94, 44).
        mask.offset -= corner;
        entries_.push_front({std::move(silhouette), blur, hash, std::move(mask)});
        bytes_ += entries_.front().bytes();
        // The newest entry stays even if it exceeds the limit alone, since it is read below.
        while (bytes_ > KEPT_BYTES && entries_.size() > 1) {
            bytes_ -= entries_.back().bytes();
            entries_.pop_back();
        }
    }
    const Pixels& kept = entries_.front().mask;
    return {kept.image, kept.offset + corner};
}

Pixels BlurCache::image(const Pixels& source, double blur) {
    ++blurs_;
    return blurred(source, blur);
}

} // namespace fennick::display
