/*
 * Sets up the fills, strokes and constraints of the background rectangles, and reads their colours
 * back from the current paint. Nothing is stored beside the paint itself, so the getters follow
 * each change.
 */
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

constexpr double PANEL_RADIUS = 6; // dp
constexpr int PANEL_STROKE_DARKENING = -32;

} // namespace

DarkenedBackground::DarkenedBackground() : Rect(SolidColor{DEFAULT_COLOR}) {
    setFullSize();
    // The dimming lies on the element, not in the fill, so a new background colour keeps it.
    setAlpha(DEFAULT_ALPHA);
    hide();
}

CalloutBackground::CalloutBackground() : Rect(SolidColor{DEFAULT_COLOR}) {
    setConstraints(Constraints::edges());
}

Rgb CalloutBackground::color() const {
    // Falls back to the colour of a default SolidColor if there is no solid fill.
    return solidFill().value_or(SolidColor{}).color;
}

AuthenticationBackground::AuthenticationBackground() : Rect(SolidColor{BaseColors::menuBarColor()}, dp(PANEL_RADIUS)) {
    setConstraints(Constraints::edges());
    const Rgb dark = foundation::RGBColor::changeColorByOffsetOf(BaseColors::menuBarColor(), PANEL_STROKE_DARKENING);
    // Runs from the darkened menu bar colour to white at an opacity of 0.3.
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
    // Changing the stroke's colour reads this value and passes it on, so the opacity survives;
    // changing the opacity keeps the colour likewise.
    return solidStroke().value_or(SolidColor{}).alpha;
}

} // namespace fennick::toolkit
