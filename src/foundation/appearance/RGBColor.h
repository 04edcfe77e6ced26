/*
 * Splits packed colours into channels, shifts or scales them and packs them again. The arithmetic
 * runs in double and ends in fromChannels(), which clamps, whereas the packing functions take
 * their channels as they are.
 */
#pragma once

// Colours as 0xRRGGBB values, arithmetic on their channels, and a colour with an opacity.

#include <algorithm>
#include <array>
#include <cstdint>

namespace fennick {
using Rgb = std::uint32_t;
}

namespace fennick::foundation {

struct RGBColor {
    static constexpr double MAX_CHANNEL = 255;

    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;

    static constexpr RGBColor convertHexToRGB(Rgb color) {
        return {color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF};
    }

    // Expects channels of at most 255. A larger one spills into its neighbour: a green of 256 sets
    // the lowest bit of red.
    static constexpr Rgb convertRGBToHex(RGBColor color) { return color.red << 16 | color.green << 8 | color.blue; }

    static constexpr std::uint32_t convertARGBToHex(unsigned alpha, RGBColor color) {
        return alpha << 24 | convertRGBToHex(color);
    }

    static constexpr std::array<double, 3> convertRGBToMultipliers(RGBColor color) {
        return {color.red / MAX_CHANNEL, color.green / MAX_CHANNEL, color.blue / MAX_CHANNEL};
    }

    static constexpr RGBColor convertMultipliersToRGB(std::array<double, 3> multipliers) {
        const auto [r, g, b] = multipliers;
        return fromChannels(r * MAX_CHANNEL, g * MAX_CHANNEL, b * MAX_CHANNEL);
    }

    static constexpr Rgb changeColorByOffsetOf(Rgb color, double offset) {
        const auto [r, g, b] = convertHexToRGB(color);
        // The double offset makes the sums double too, so a negative one can take a channel below
        // 0 and be clamped, instead of wrapping round as unsigned.
        return convertRGBToHex(fromChannels(r + offset, g + offset, b + offset));
    }

    // A ratio of 2 turns 0x629CDB into 0xC4FFFF: the clamp can shift the hue, and halving the
    // result would not bring the colour back.
    static constexpr Rgb changeColorByRatioOf(Rgb color, double ratio) {
        const auto [r, g, b] = convertHexToRGB(color);
        return convertRGBToHex(fromChannels(r * ratio, g * ratio, b * ratio));
    }

    bool operator==(const RGBColor&) const = default;

private:
    /// Holds each channel within 0 to 255 and drops its fraction.
    static constexpr RGBColor fromChannels(double r, double g, double b) {
        // Clamped before the cast, because converting a negative double to unsigned is undefined.
        const auto channel = [](double value) { return static_cast<unsigned>(std::clamp(value, 0.0, MAX_CHANNEL)); };
        return {channel(r), channel(g), channel(b)};
    }
};

struct ColorAndTransparency {
    static constexpr double DEFAULT_ALPHA = 1;

    Rgb color = 0;
    double alpha = DEFAULT_ALPHA;

    bool operator==(const ColorAndTransparency&) const = default;
};

} // namespace fennick::foundation
