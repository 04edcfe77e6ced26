/*
 * Makes a tint of one flat colour, and writes a tint as a colour matrix so that both take the same
 * path through the pixels.
 */
#include "display/paint/Filter.h"

namespace fennick::display {

// Zero multipliers erase the pixel's own colour and the offsets supply the new one: 0xFF8000 gives
// 255, 128 and 0.
ColorTransform ColorTransform::solid(Rgb color) {
    const auto [red, green, blue] = foundation::RGBColor::convertHexToRGB(color);
    return {0, 0, 0, static_cast<double>(red), static_cast<double>(green), static_cast<double>(blue)};
}

ColorMatrix ColorTransform::toMatrix() const {
    // clang-format off
    return {{redMultiplier, 0, 0, 0, redOffset,
             0, greenMultiplier, 0, 0, greenOffset,
             0, 0, blueMultiplier, 0, blueOffset,
             0, 0, 0, 1, 0}};
    // clang-format on
}

} // namespace fennick::display
