#include "toolkit/buttons/ShadedButtonLooks.h"

#include "foundation/appearance/BaseColors.h"
#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/shapes/BackgroundFill.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

constexpr double SYMBOL_DROP_SHADOW_ALPHA = 0.7;
constexpr double LABEL_STROKE_ALPHA = 0.2;
constexpr double STROKE_ROTATION = 80;

// The distances of these shadows are device pixels at every density.

DropShadow contentShadow(double alpha) {
    return {.alpha = alpha, .blur = dp(3), .angle = 45, .distance = 1};
}

DropShadow outerShadow(double alpha) {
    return {.alpha = alpha, .blur = dp(4), .angle = 90, .distance = 3, .strength = 4};
}

} // namespace

DropShadow ShadedAndDarkenedButtonLook::outerDropShadowFilter() {
    return outerShadow(0.5);
}

void ShadedAndDarkenedButtonLook::initializeFilters() {
    showContentShadows(true);
}

void ShadedAndDarkenedButtonLook::showMouseOverEffect() {
    recolorBackground(BaseColors::BLACK, alphaBackgroundMouseOver);
    showContentShadows(false);
}

void ShadedAndDarkenedButtonLook::hideMouseOverEffect() {
    recolorBackground(backgroundColor, alphaBackground);
    showContentShadows(true);
}

void ShadedAndDarkenedButtonLook::showContentShadows(bool shown) {
    setSymbolFilters({Symbols::invertFromBlackToWhite(), contentShadow(shown ? SYMBOL_DROP_SHADOW_ALPHA : 0)});
    if (Label* label = button().label())
        label->setFilters({contentShadow(shown ? 1 : 0)});
}

void MenuItemLook::initialize() {
    alphaBackground = 0;
    alphaBackgroundMouseOver = 0.7;
    button().setColors(BaseColors::WHITE, BaseColors::primaryColor());
    button().setStyle(Style::DISABLED_ALPHA, ALPHA_ENABLED);
}

double HomeScreenButtonLook::strokeWeight() {
    return dp(1.5);
}

void HomeScreenButtonLook::initialize() {
    ShadedAndDarkenedButtonLook::initialize();
    alphaBackgroundMouseOver = 0.5;
    button().setColors(BaseColors::WHITE, BaseColors::primaryColor());
}

void HomeScreenButtonLook::initializeFilters() {
    ShadedAndDarkenedButtonLook::initializeFilters();
    colorizeStroke();
}

void HomeScreenButtonLook::colorizeStroke() {
    setGradientStroke(0.6, 0.3);
}

void HomeScreenButtonLook::setGradientStroke(double firstAlpha, double lastAlpha) {
    const LinearGradient white{.stops = {{BaseColors::WHITE, 0, firstAlpha}, {BaseColors::WHITE, 1, lastAlpha}},
                               .rotation = STROKE_ROTATION};
    button().background()->setStroke(Stroke{white, strokeWeight()});
}

std::optional<Fill> AuthenticationButtonLook::gradientOf(Rgb fillColor) const {
    return BackgroundFill::authenticationButton(fillColor);
}

void SmallPlayButtonLook::initializeFilters() {
    AuthenticationButtonLook::initializeFilters();
    button().setFilters({outerDropShadowFilter()});
}

double StartMenuButtonLook::radius() {
    return dp(4);
}

DropShadow StartMenuButtonLook::outerDropShadowFilter() {
    return outerShadow(0.4);
}

void StartMenuButtonLook::initialize() {
    HomeScreenButtonLook::initialize();
    button().setColors(BaseColors::WHITE, BaseColors::lightColor());
    setColorsAccordingToStyles();
    filteredSymbol().setAlpha(0.8);
}

void StartMenuButtonLook::initializeFilters() {
    HomeScreenButtonLook::initializeFilters();
    button().setFilters({outerDropShadowFilter()});
}

void StartMenuButtonLook::initializeLabel(double height, const QString& styleName, bool labelOnTop) {
    button().labelGroup()->setFullWidth();

    Label& label = *button().label();
    label.setFullWidth();
    label.setHeight(height);
    label.setStyleName(styleName);
    label.setTextAlign(HorizontalAlign::CENTER);
    label.setVerticalAlign(VerticalAlign::MIDDLE);
    label.setMaxDisplayedLines(1);

    Rect& frame = *button().labelBackground();
    frame.setRadii(labelOnTop ? CornerRadii{.topLeft = radius(), .topRight = radius()}
                              : CornerRadii{.bottomRight = radius(), .bottomLeft = radius()});
    frame.setStroke(Stroke{SolidColor{BaseColors::WHITE, LABEL_STROKE_ALPHA}, strokeWeight()});
}

void StartMenuButtonLook::showMouseOverEffect() {
    HomeScreenButtonLook::showMouseOverEffect();
    button().labelBackground()->setAlpha(0);
}

void StartMenuButtonLook::hideMouseOverEffect() {
    HomeScreenButtonLook::hideMouseOverEffect();
    button().labelBackground()->setAlpha(1);
}

void BottomMenuBarButtonLook::initialize() {
    StartMenuButtonLook::initialize();
    alphaBackground = 0.8;
    filteredSymbol().setAlpha(1);
}

void BottomMenuBarButtonLook::colorizeStroke() {
    setGradientStroke(0.9, 0.6);
}

std::optional<Fill> BottomMenuBarButtonLook::gradientOf(Rgb fillColor) const {
    return BackgroundFill::bottomMenuBarButton(fillColor);
}

} // namespace fennick::toolkit
