#pragma once

// Small arithmetic shared by the game and the screens.

namespace fennick::foundation {

struct MathExtension {
    static constexpr bool isEven(int n) { return n % 2 == 0; }
    /// A fraction of a circle in degrees, below 360: the whole circle gives 0.
    static double percent2Arc(double fraction);
    /// From 0 to bound - 1 (0 for a bound of 0), from the unseeded source: not for anything devices must agree on.
    static int randomInt(unsigned bound);
};

} // namespace fennick::foundation
