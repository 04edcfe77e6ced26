/*
 * Keeps lengths within a size rule and supplies the default gap.
 */
#include "display/layout/Geometry.h"

#include "foundation/appearance/Dimensions.h"

#include <algorithm>

namespace fennick::display {

double SizeRule::limit(double length) const {
    // The minimum beats a smaller maximum: minimum 50 and maximum 30 give 50.
    return std::max({0.0, minimum, std::min(length, maximum.value_or(length))});
}

double defaultGap() {
    return dp(6);
}

} // namespace fennick::display
