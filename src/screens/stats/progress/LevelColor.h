#pragma once

// The colour of each level, which runs through a cycle of 25 levels, and the colour of each title.

#include "display/paint/Filter.h"
#include "foundation/appearance/BaseColors.h"

namespace fennick::screens {

struct LevelColor {
    /// Of level 0.
    static Rgb initialColor() { return foundation::BaseColors::lightColor(); }

    static Rgb rgbColorAt(std::uint32_t level);
    static Rgb rgbColorForTitle(std::uint32_t level);

    // Tints for grey artwork: white becomes the colour, and black stays black.
    static display::ColorTransform colorTransformAt(std::uint32_t level);
    static display::ColorTransform colorTransformForTitle(std::uint32_t level);
};

} // namespace fennick::screens
