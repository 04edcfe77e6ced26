#pragma once

// What the skins have in common when they draw.

#include "display/controls/SkinBase.h"
#include "theme/Density.h"
#include "theme/SkinStyles.h"

namespace fennick::theme {

/// A shadow's values in one row of a density table.
struct ShadowSize {
    double blur;
    double distance;

    /// Black, and cast straight down.
    [[nodiscard]] constexpr display::DropShadow cast(double alpha) const {
        return {.alpha = alpha, .blur = blur, .angle = 90, .distance = distance};
    }
};

[[nodiscard]] inline display::Ink filled(Rgb color, double alpha = 1) {
    return {.fill = display::SolidColor{color, alpha}};
}

[[nodiscard]] inline display::Ink outlined(Rgb color, double weight, double alpha = 1) {
    return {.stroke = display::Stroke{display::SolidColor{color, alpha}, weight}};
}

/// A fill from two styles; opaque unless the alpha is set.
[[nodiscard]] inline display::Ink filledBy(const display::SkinBase& skin, const display::StyleKey<Rgb>& color,
                                           const display::StyleKey<double>& alpha) {
    return filled(skin.style(color, 0), skin.style(alpha, 1));
}

[[nodiscard]] inline display::Ink chromeFill(const display::SkinBase& skin) {
    return filledBy(skin, SkinStyle::CHROME_COLOR, display::Style::BACKGROUND_ALPHA);
}

[[nodiscard]] inline display::Ink contentFill(const display::SkinBase& skin) {
    return filledBy(skin, SkinStyle::CONTENT_BACKGROUND_COLOR, SkinStyle::CONTENT_BACKGROUND_ALPHA);
}

/// The opacity of a whole skin in its present state.
[[nodiscard]] inline double stateAlpha(const display::SkinBase& skin) {
    return skin.stateContains("disabled") ? 0.5 : 1;
}

/// To the nearest whole pixel, halves upward.
[[nodiscard]] inline double roundUpAtHalf(double length) {
    return std::floor(length + 0.5);
}

/// The base of the skins that fade as a whole while their control is disabled.
class DimmingSkin : public display::SkinBase {
protected:
    void commitCurrentState() override {
        setAlpha(style(SkinStyle::DIMS_WHEN_DISABLED, true) ? stateAlpha(*this) : 1);
        completeStateChange();
    }
};

} // namespace fennick::theme
