/*
 * Builds both colour schemes of a seat when its look is constructed; colors() later only picks one
 * of them. The active scheme comes from the seat's font and background colours, the waiting scheme
 * from the dark mode alone. Waiting seats of the same mode therefore have the same colours, and
 * only their names and symbols tell them apart.
 */
#include "table/looks/PlayerLook.h"

namespace fennick::table {

using foundation::BaseColors;
using foundation::RGBColor;

namespace {

constexpr double LABEL_STROKE_DARKEN_RATIO = 0.9;

ColorScheme activeScheme(bool darkMode, Rgb font, Rgb background) {
    return {
        .background = {background, 0.6},
        .fontAndSymbol = {font},
        .stroke = {font, 0.8},
        .labelBackground = {background},
        .labelLightBackground = {RGBColor::changeColorByRatioOf(background, ColorScheme::COLOR_LIGHTEN_RATIO)},
        .labelStroke = {labelStrokeColorOf(font, darkMode)},
    };
}

ColorScheme waitingScheme(bool darkMode) {
    const Rgb ink = darkMode ? BaseColors::WHITE : BaseColors::BLACK;
    const Rgb paper = darkMode ? BaseColors::BLACK : BaseColors::WHITE;
    return {
        .background = {BaseColors::BLACK, 0.2},
        .fontAndSymbol = {ink, 0.7},
        .stroke = {ink, 0.2},
        .labelBackground = {paper, 0.7},
        .labelLightBackground = {paper, darkMode ? 0.3 : 0.2},
        .labelStroke = {ink, 0.6},
    };
}

} // namespace

Rgb labelStrokeColorOf(Rgb fontColor, bool darkMode) {
    // In dark mode the ratio of 0.9 sets the outline off from the text.
    return darkMode ? RGBColor::changeColorByRatioOf(fontColor, LABEL_STROKE_DARKEN_RATIO) : fontColor;
}

PlayerLook::PlayerLook(QString name, bool darkMode, Rgb fontColor, Rgb backgroundColor)
    : name_(std::move(name)), darkMode_(darkMode), activatedColors_(activeScheme(darkMode, fontColor, backgroundColor)),
      deactivatedColors_(waitingScheme(darkMode)) {}

Rgb PlayerLook::labelColor() const {
    // Picks the strong colour of the pair: in dark mode that is the background, as the text on it
    // is light.
    return darkMode_ ? activatedColors_.background.color : activatedColors_.fontAndSymbol.color;
}

} // namespace fennick::table
