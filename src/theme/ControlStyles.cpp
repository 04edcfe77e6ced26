/*
 * Fills a style sheet with the looks of the controls, one group of controls after another. Each
 * declaration names a control, a style name or both, and chains its properties. Values that are
 * fixed go in through set(), while those that depend on the primary colour or on dp() go in
 * through bind() as a function. Keep to that split: a call such as primaryColor() inside set()
 * would store the colour of the moment of declaration.
 */
#include "theme/ControlStyles.h"

#include "display/style/Fonts.h"
#include "display/style/StyleManager.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "theme/skins/ActionBarSkin.h"
#include "theme/skins/ButtonSkins.h"
#include "theme/skins/CalloutSkin.h"
#include "theme/skins/ListSkins.h"
#include "theme/skins/SliderSkins.h"
#include "theme/skins/TabSkins.h"
#include "theme/skins/TextSkins.h"
#include "theme/skins/ToggleSkins.h"

namespace fennick::theme {

using namespace display;
using namespace SkinStyle;

namespace {

using Colors = foundation::BaseColors;
using foundation::RGBColor;

// Shared by buttons, bars, text controls and lists, so a change here reaches all of them.
constexpr Rgb TEXT_COLOR = 0x212121;
constexpr Rgb SWITCH_TRACK_OFF = 0xB4B4B4;
constexpr Rgb SWITCH_THUMB_OFF = 0xF7F7F7;
/// The pressed fill of a button without a fill of its own only tints what lies behind it.
constexpr double TINT_ALPHA = 0.12;

/// The primary colour, half way to white.
Rgb softPrimaryColor() {
    // Each channel is averaged with 0xFF: 55 becomes (55 + 255) / 2 = 155, and 255 stays 255. The
    // literal is an int, so a sum of up to 510 does not wrap.
    const auto [red, green, blue] = RGBColor::convertHexToRGB(Colors::primaryColor());
    return RGBColor::convertRGBToHex({(red + 0xFF) / 2, (green + 0xFF) / 2, (blue + 0xFF) / 2});
}

void declareButtons(StyleManager& sheet) {
    // Without a style name a button looks as "plainLight" does.
    sheet.declaration("Button")
        .set(Style::SKIN, skinClass<ButtonSkin>())
        .set(Style::FONT_FAMILY, FontFamily::UI_MEDIUM)
        .set(Style::COLOR, TEXT_COLOR)
        .set(CONTENT_BACKGROUND_BORDER, BorderMode::PLAIN)
        .set(CHROME_COLOR, Colors::PALE_GREY)
        .set(DOWN_COLOR, Colors::LIGHT_GREY)
        .set(INK_COLOR, Colors::GREY)
        .set(ARROW_COLOR, Colors::DARK_GREY)
        .set(THUMB_COLOR, Colors::GREY);
    // The named variants list only what differs from "Button"; the skin and the font, for
    // instance, are set there alone.
    sheet.declaration("Button.plainDark")
        .set(Style::COLOR, Colors::WHITE)
        .bind(CHROME_COLOR, Colors::primaryColor)
        .bind(DOWN_COLOR, Colors::darkColor)
        .set(INK_COLOR, Colors::WHITE);
    // The warning red does not depend on the primary colour, so its darker pressed shade can be
    // computed once, here.
    sheet.declaration("Button.plainWarn")
        .set(Style::COLOR, Colors::WHITE)
        .set(CHROME_COLOR, Colors::DARK_RED)
        .set(DOWN_COLOR, RGBColor::changeColorByRatioOf(Colors::DARK_RED, 0.8))
        .set(INK_COLOR, Colors::WHITE);
    // Text, pressed fill and ink share the primary colour. The text stays readable on the pressed
    // fill because DOWN_ALPHA makes that fill faint.
    sheet.declaration("Button.flat")
        .set(CONTENT_BACKGROUND_BORDER, BorderMode::FLAT)
        .bind(Style::COLOR, Colors::primaryColor)
        .bind(DOWN_COLOR, Colors::primaryColor)
        .set(DOWN_ALPHA, TINT_ALPHA)
        .bind(INK_COLOR, Colors::primaryColor);
    // Names no control, so it serves whichever one carries the style name, and it changes nothing
    // but the text colour.
    sheet.declaration(".grey").set(Style::COLOR, Colors::GREY);
}

void declareChoosers(StyleManager& sheet) {
    // The colours of the off state are fixed and those of the on state follow the primary colour.
    // The selected track takes the softened shade, so that the thumb in the full colour stands out
    // from it.
    sheet.declaration("ToggleSwitch")
        .set(Style::SKIN, skinClass<ToggleSwitchSkin>())
        .set(TRACK_COLOR, SWITCH_TRACK_OFF)
        .set(THUMB_COLOR, SWITCH_THUMB_OFF)
        .bind(TRACK_COLOR_SELECTED, softPrimaryColor)
        .bind(THUMB_COLOR_SELECTED, Colors::primaryColor);
    // The zero alpha lets the ground behind the radio button show through.
    sheet.declaration("RadioButton")
        .set(Style::SKIN, skinClass<RadioButtonSkin>())
        .set(Style::BACKGROUND_ALPHA, 0)
        .set(UNSELECT_COLOR, Colors::GREY)
        .set(DISABLED_COLOR, Colors::DARK_GREY)
        .bind(SELECT_COLOR, Colors::primaryColor)
        .bind(INK_COLOR, Colors::primaryColor);
    sheet.declaration("Slider")
        .set(Style::SKIN, skinClass<HSliderSkin>())
        .set(TRACK_COLOR, Colors::LIGHT_GREY)
        .set(ZERO_COLOR, Colors::GREY)
        .bind(TRACK_SELECTION_COLOR, Colors::primaryColor)
        .bind(SYMBOL_COLOR, Colors::primaryColor);
    // The tip has a selector of its own, so its colour has to be bound here as well to match the
    // slider.
    sheet.declaration("SliderDataTip").bind(DATATIP_COLOR, Colors::primaryColor);
}

// Takes the declaration by reference and adds to it in place, which lets the single-line and the
// multi-line control differ in their skin alone. The padding is wrapped in a function so that dp()
// is evaluated when the value is asked for, not when it is declared.
void declareTextControl(StyleDeclaration& control, SkinClass skin) {
    control.set(Style::SKIN, skin)
        .set(Style::COLOR, TEXT_COLOR)
        .set(CONTENT_BACKGROUND_BORDER, BorderMode::FLAT)
        .set(CONTENT_BACKGROUND_COLOR, Colors::WHITE)
        .set(BORDER_COLOR, Colors::GREY)
        .bind(FOCUS_COLOR, Colors::primaryColor)
        .bind(PADDING, [] {
            return Padding{dp(6), dp(8), dp(6), dp(10)};
        });
}

void declareBars(StyleManager& sheet) {
    sheet.declaration("ButtonBar").set(Style::SKIN, skinClass<ButtonBarSkin>());
    // Selected buttons keep the dark text colour, which is why their fill is the softened primary
    // colour and not the full one.
    sheet.declaration("ButtonBarButton")
        .set(Style::SKIN, skinClass<ButtonBarButtonSkin>())
        .set(Style::FONT_FAMILY, FontFamily::UI_MEDIUM)
        .set(Style::COLOR, TEXT_COLOR)
        .set(CONTENT_BACKGROUND_BORDER, BorderMode::FLAT)
        .set(CHROME_COLOR, Colors::PALE_GREY)
        .set(DOWN_COLOR, Colors::LIGHT_GREY)
        .bind(SELECT_COLOR, softPrimaryColor)
        .set(INK_COLOR, Colors::GREY);
    sheet.declaration("ButtonBar.tabBar")
        .set(Style::SKIN, skinClass<TabbedViewNavigatorTabBarSkin>())
        .set(CHROME_COLOR, Colors::PALE_GREY);
    // Replaces the skin only; the colours and the font are those declared for "ButtonBarButton".
    sheet.declaration("ButtonBarButton.tab").set(Style::SKIN, skinClass<TabbedViewNavigatorButtonSkin>());
    sheet.declaration("TabbedViewNavigator").set(Style::SKIN, skinClass<TabbedViewNavigatorSkin>());
    sheet.declaration("ActionBar")
        .set(Style::SKIN, skinClass<ActionBarSkin>())
        .set(Style::COLOR, Colors::WHITE)
        .bind(CHROME_COLOR, Colors::primaryColor)
        .set(DROP_SHADOW_VISIBLE, true);
}

void declareLists(StyleManager& sheet) {
    // The first entry spells out std::pair and thereby fixes the element type; the braces of the
    // second are converted to it. A further kind of list needs just another entry.
    for (const auto& [kind, skin] :
         {std::pair{"List", skinClass<ListSkin>()}, {"MobileGrid", skinClass<MobileGridSkin>()}}) {
        sheet.declaration(kind)
            .set(Style::SKIN, skin)
            .set(Style::COLOR, TEXT_COLOR)
            .set(CONTENT_BACKGROUND_COLOR, Colors::WHITE)
            .set(BORDER_COLOR, Colors::LIGHT_GREY)
            .bind(SELECTED_ITEM_TEXT_COLOR, Colors::lightColor);
    }
    sheet.declaration("LabelItemRenderer").set(INK_COLOR, Colors::GREY);
    sheet.declaration("MobileGridHeader")
        .set(Style::SKIN, skinClass<MobileGridHeaderButtonBarSkin>())
        .set(CHROME_COLOR, Colors::PALE_GREY);
    // The header's own fill and frame show through its buttons.
    sheet.declaration("ButtonBarButton.column").set(Style::BACKGROUND_ALPHA, 0);
}

} // namespace

// No selector is declared twice across these calls, so none of them replaces what another has set.
// A new control belongs in the group whose look it shares.
void declareControlStyles(StyleManager& sheet) {
    declareButtons(sheet);
    declareChoosers(sheet);
    declareBars(sheet);
    declareLists(sheet);
    // Both text controls go through the same helper, so a change to their common look is made
    // there once.
    declareTextControl(sheet.declaration("TextInput"), skinClass<TextInputSkin>());
    declareTextControl(sheet.declaration("TextArea"), skinClass<TextAreaSkin>());
    sheet.declaration("Label.prompt").set(Style::COLOR, Colors::GREY);
    // The pop-ups draw their own ground.
    sheet.declaration("Callout")
        .set(Style::SKIN, skinClass<CalloutSkin>())
        .set(CONTENT_BACKGROUND_COLOR, Colors::WHITE)
        .set(CONTENT_BACKGROUND_ALPHA, 0);
}

} // namespace fennick::theme
