#pragma once

// The filters and the tint of an element. Their lengths are screen pixels, whatever the element's scale.
//
//     card->setFilters({DropShadow{.blur = 6}, Glow{.color = 0x00FAFF, .alpha = 0, .blur = 6, .strength = 8}});
//     card->changeFilter<Glow>([](Glow& glow) { glow.alpha = 0.9; });

#include "foundation/appearance/RGBColor.h"

#include <array>
#include <variant>
#include <vector>

namespace fennick::display {

struct DropShadow {
    Rgb color = 0;
    double alpha = 1;
    /// The width of the soft edge.
    double blur = 4;
    /// Degrees clockwise: 0 falls to the right, 90 straight down.
    double angle = 45;
    double distance = 0;
    /// Multiplies the blurred opacity, which makes the shadow wider and harder.
    double strength = 1;

    bool operator==(const DropShadow&) const = default;
};

struct Glow {
    Rgb color = 0;
    double alpha = 1;
    double blur = 6;
    double strength = 2;

    bool operator==(const Glow&) const = default;
};

/// Softens the element itself.
struct Blur {
    double blur = 4;

    bool operator==(const Blur&) const = default;
};

/// Rows for red, green, blue and alpha. Each has the factors of these four channels, then an offset (0 to 255).
struct ColorMatrix {
    std::array<double, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    bool operator==(const ColorMatrix&) const = default;
};

using Filter = std::variant<DropShadow, Glow, Blur, ColorMatrix>;
using Filters = std::vector<Filter>;

/// Multiplies each colour channel and adds an offset (0 to 255). Opacity is kept.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Gives every pixel this colour.
    static ColorTransform solid(Rgb color);

    [[nodiscard]] ColorMatrix toMatrix() const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace fennick::display
