/*
 * Keeps one shared record of colours that both BaseColors and FormBorderColors read and write. A
 * getter returns the current field; every write goes through changeProperty() with the field, its
 * new value and the dispatcher of the class it belongs to, so theme and border listeners stay
 * apart. The fields are 0 until initialize() sets the borders and setThemeColors() the theme, two
 * calls that don't depend on each other.
 */
#include "foundation/appearance/BaseColors.h"

namespace fennick::foundation {

namespace {

// Added to each channel of the dark colour, which stops at 0: 0x2E6096 gives 0x0E4076, and
// 0x105100 gives 0x003100.
constexpr int MENU_BAR_OFFSET = -32;

struct ColorState {
    Rgb primary = 0;
    Rgb dark = 0;
    Rgb light = 0;
    Rgb pale = 0;
    Rgb menuBar = 0;
    Rgb defaultBorder = 0;
    Rgb errorBorder = 0;
};

ColorState& state() {
    return processWide<ColorState>();
}

} // namespace

void BaseColors::initialize() {
    FormBorderColors::setDefaultBorderColor(GREY);
    FormBorderColors::setErrorBorderColor(RED);
}

Rgb BaseColors::primaryColor() {
    return state().primary;
}

Rgb BaseColors::darkColor() {
    return state().dark;
}

Rgb BaseColors::lightColor() {
    return state().light;
}

Rgb BaseColors::paleColor() {
    return state().pale;
}

Rgb BaseColors::menuBarColor() {
    return state().menuBar;
}

EventDispatcher& BaseColors::staticEventDispatcher() {
    return classDispatcher<BaseColors>();
}

void BaseColors::setThemeColors(Rgb primary, Rgb dark, Rgb light, Rgb pale) {
    EventDispatcher& dispatcher = staticEventDispatcher();
    changeProperty(dispatcher, "primaryColor", state().primary, primary);
    changeProperty(dispatcher, "darkColor", state().dark, dark);
    // Derived from the dark argument, so the menu bar can't drift from the dark colour and no
    // caller has to pass it.
    changeProperty(dispatcher, "menuBarColor", state().menuBar, RGBColor::changeColorByOffsetOf(dark, MENU_BAR_OFFSET));
    changeProperty(dispatcher, "lightColor", state().light, light);
    changeProperty(dispatcher, "paleColor", state().pale, pale);
}

Rgb FormBorderColors::defaultBorderColor() {
    return state().defaultBorder;
}

void FormBorderColors::setDefaultBorderColor(Rgb color) {
    changeProperty(staticEventDispatcher(), "defaultBorderColor", state().defaultBorder, color);
}

Rgb FormBorderColors::errorBorderColor() {
    return state().errorBorder;
}

void FormBorderColors::setErrorBorderColor(Rgb color) {
    changeProperty(staticEventDispatcher(), "errorBorderColor", state().errorBorder, color);
}

EventDispatcher& FormBorderColors::staticEventDispatcher() {
    return classDispatcher<FormBorderColors>();
}

} // namespace fennick::foundation
