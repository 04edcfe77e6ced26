#include "toolkit/buttons/ButtonLook.h"

#include "foundation/appearance/BaseColors.h"
#include "toolkit/buttons/BitmapButton.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

void ButtonLook::initialize() {
    button_.setStyle(Style::DISABLED_ALPHA, ALPHA_DISABLED);
}

void ButtonLook::setStrokeAlpha(double alpha) {
    strokeAlpha_ = alpha;
    recolorSolidStroke(std::nullopt);
}

void ButtonLook::setStrokeColor(std::optional<Rgb> strokeColor) {
    strokeColor_ = strokeColor;
    recolorSolidStroke(strokeColor);
}

void ButtonLook::recolorSolidStroke(std::optional<Rgb> strokeColor) {
    Rect* background = button_.background();
    if (const auto stroke = background ? background->solidStroke() : std::nullopt)
        background->setStrokePaint(SolidColor{strokeColor.value_or(stroke->color), strokeAlpha_});
}

Element& ButtonLook::filteredSymbol() const {
    Element* image = button_.symbolImage();
    return image ? *image : *button_.symbol();
}

Filters ButtonLook::symbolFilters() const {
    return filteredSymbol().filters();
}

void ButtonLook::setSymbolFilters(Filters filters) {
    filteredSymbol().setFilters(std::move(filters));
}

void ButtonLook::setColorsAccordingToStyles() {
    backgroundColor = button_.style(Style::BACKGROUND_COLOR, BaseColors::WHITE);
    color = button_.style(Style::COLOR, BaseColors::BLACK);
}

void ButtonLook::setStylesAccordingToColors(bool inverted) {
    button_.setColors(inverted ? backgroundColor : color, inverted ? color : backgroundColor);
}

void ButtonLook::colorizeBackgroundInitially() {
    recolorSolidStroke(strokeColor_.value_or(color));
    colorizeBackgroundWith(backgroundColor, alphaBackground);
}

void ButtonLook::colorizeBackgroundWith(Rgb fillColor, double alpha) {
    if (!gradientOf(fillColor))
        button_.background()->setFill(SolidColor{fillColor, alpha});
    else if (!button_.background()->fill())
        recolorBackground(fillColor, alpha);
}

void ButtonLook::recolorBackground(Rgb fillColor, double alpha) {
    Rect& background = *button_.background();
    if (const auto gradient = gradientOf(fillColor)) {
        background.setFill(gradient);
        background.setAlpha(alpha);
    } else if (background.fill()) {
        background.setFill(SolidColor{fillColor, alpha});
    }
}

void ButtonLook::changeBackgroundColor(Rgb fillColor) {
    backgroundColor = fillColor;
    button_.setStyle(Style::BACKGROUND_COLOR, fillColor);
    recolorBackground(fillColor, alphaBackground);
}

void ButtonLook::recolorSymbolImage(Rgb symbolColor) {
    if (Image* image = button_.symbolImage())
        image->setTint(symbolColor);
}

void InvertedButtonLook::showMouseOverEffect() {
    setStylesAccordingToColors(true);
    recolorBackground(color, alphaBackgroundMouseOver);
    recolorSymbolImage(backgroundColor);
}

void InvertedButtonLook::hideMouseOverEffect() {
    setStylesAccordingToColors(false);
    recolorBackground(backgroundColor, alphaBackground);
    recolorSymbolImage(color);
}

void SimpleDarkenedButtonLook::initialize() {
    constexpr double SLIGHTLY_FADED = 0.7;
    button().setColors(BaseColors::WHITE, BaseColors::lightColor());
    button().setStyle(Style::DISABLED_ALPHA, SLIGHTLY_FADED);
}

void SimpleDarkenedButtonLook::initializeFilters() {
    setSymbolFilters({Symbols::invertFromBlackToWhite()});
}

void SimpleDarkenedButtonLook::showMouseOverEffect() {
    recolorBackground(BaseColors::BLACK, alphaBackgroundMouseOver);
}

void SimpleDarkenedButtonLook::hideMouseOverEffect() {
    recolorBackground(backgroundColor, alphaBackground);
}

} // namespace fennick::toolkit
