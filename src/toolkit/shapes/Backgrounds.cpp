#include "toolkit/shapes/Backgrounds.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

DarkenedBackground::DarkenedBackground() : Rect(SolidColor{DEFAULT_COLOR}) {
    setFullSize();
    setAlpha(DEFAULT_ALPHA);
    hide();
}

CalloutBackground::CalloutBackground() : Rect(SolidColor{DEFAULT_COLOR}) {
    setConstraints(Constraints::edges());
}

Rgb CalloutBackground::color() const {
    return solidFill().value_or(SolidColor{}).color;
}

AuthenticationBackground::AuthenticationBackground() : Rect(SolidColor{BaseColors::menuBarColor()}, dp(6)) {
    setConstraints(Constraints::edges());
    const Rgb dark = foundation::RGBColor::changeColorByOffsetOf(BaseColors::menuBarColor(), -32);
    const LinearGradient sheen{.stops = {{dark, 0}, {BaseColors::WHITE, 1, 0.3}}, .rotation = 80};
    setStroke(Stroke{sheen, strokeWeight()});
}

Border::Border(Rgb strokeColor) : Rect(SolidColor{DEFAULT_BACKGROUND_COLOR}, defaultRadius()) {
    setConstraints(Constraints::edges());
    setStroke(Stroke{SolidColor{strokeColor}, defaultStrokeWeight()});
}

Rgb Border::backgroundColor() const {
    return solidFill().value_or(SolidColor{}).color;
}

Rgb Border::strokeColor() const {
    return solidStroke().value_or(SolidColor{}).color;
}

double Border::strokeAlpha() const {
    return solidStroke().value_or(SolidColor{}).alpha;
}

} // namespace fennick::toolkit
