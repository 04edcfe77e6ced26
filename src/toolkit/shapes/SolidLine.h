#pragma once

// A horizontal separator in one colour, as wide as its parent.

#include "display/elements/Shapes.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

class SolidLine : public display::Rect {
public:
    static constexpr Rgb DEFAULT_COLOR = foundation::BaseColors::BLACK;
    static double defaultWeight() { return dp(1); }

    explicit SolidLine(Rgb color = DEFAULT_COLOR, double weight = defaultWeight()) : Rect(display::SolidColor{color}) {
        // Not by edge constraints, which a column would ignore.
        setFullWidth();
        setWeight(weight);
    }

    [[nodiscard]] Rgb fillColor() const { return solidFill().value_or(display::SolidColor{}).color; }
    void setFillColor(Rgb color) { setFill(display::SolidColor{color, fillAlpha()}); }
    [[nodiscard]] double fillAlpha() const { return solidFill().value_or(display::SolidColor{}).alpha; }
    void setFillAlpha(double alpha) { setFill(display::SolidColor{fillColor(), alpha}); }

    [[nodiscard]] double weight() const { return heightRule().explicitLength.value_or(height()); }
    void setWeight(double weight) { setHeight(weight); }
};

} // namespace fennick::toolkit
