/*
 * Turns fractions into degrees and draws unseeded random integers.
 */
#include "foundation/MathExtension.h"

#include "platform/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace fennick::foundation {

double MathExtension::percent2Arc(double fraction) {
    constexpr double FULL_CIRCLE = 360;
    // Clamping comes first, so 1.5 counts as 1; fmod then turns 360 into 0, while 0.25 gives 90.
    return std::fmod(std::clamp(fraction, 0.0, 1.0) * FULL_CIRCLE, FULL_CIRCLE);
}

int MathExtension::randomInt(unsigned bound) {
    return static_cast<int>(platform::randomFraction() * bound);
}

} // namespace fennick::foundation
