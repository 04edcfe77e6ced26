/*
 * Looks up a design's picture, where a negative position wraps to a huge index.
 */
#include "table/media/CardDesign.h"

namespace fennick::table {

display::Picture CardDesign::imageOf(int position) const {
    const auto index = static_cast<std::size_t>(position);
    return index < images.size() ? images[index] : display::Picture();
}

} // namespace fennick::table
