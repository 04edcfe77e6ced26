/*
 * Fills the shared style manager with the app's text styles and then with those of the controls.
 * The text styles come from a table that pairs a selector with a font family and a size, and a
 * loop turns each row into one declaration. Badges and alignment do not fit that table and are
 * declared by hand after it.
 */
#include "theme/StyleSheet.h"

#include "display/style/Fonts.h"
#include "display/style/StyleManager.h"
#include "theme/ControlStyles.h"

namespace fennick::theme {

namespace {

using namespace display;
using namespace display::FontFamily;

// The steps of the type scale, named like the selectors that use them: "Label.mTextBold" takes M
// and so has size 16. Changing a step resizes every row that refers to it.
constexpr double XXXS = 9;
constexpr double XXS = 10;
constexpr double XS = 12;
constexpr double S = 14;
constexpr double M = 16;
constexpr double L = 18;
constexpr double XL = 20;
constexpr double XXL = 24;
constexpr double XXXL = 32;

struct TextStyle {
    // The rows are filled and unpacked by position. Selector and family have the same type, so
    // swapping them would still compile.
    const char* selector;
    const char* family;
    double size;
};

// No text style has a colour: a label inherits that from what holds it.
constexpr TextStyle TEXT_STYLES[] = {
    {"Label.xxxsTextNormal", UI_REGULAR, XXXS},
    {"Label.xxxsTextBold", UI_BOLD, XXXS},
    {"Label.xxsTextNormal", UI_REGULAR, XXS},
    {"Label.xxsTextBold", UI_BOLD, XXS},
    {"Label.xsTextNormal", UI_REGULAR, XS},
    {"Label.xsTextBold", UI_BOLD, XS},
    {"Label.xsTextCondensed", UI_CONDENSED_BOLD, XS},
    {"Label.sTextNormal", UI_REGULAR, S},
    {"Label.sTextMedium", UI_MEDIUM, S},
    {"Label.sTextBold", UI_BOLD, S},
    {"Label.sTextCondensed", UI_CONDENSED_BOLD, S},
    {"Label.mTextThin", UI_LIGHT, M},
    {"Label.mTextNormal", UI_REGULAR, M},
    {"Label.mTextMedium", UI_MEDIUM, M},
    {"Label.mTextBold", UI_BOLD, M},
    {"Label.mTextCondensed", UI_CONDENSED_BOLD, M},
    {"Label.lTextNormal", UI_REGULAR, L},
    {"Label.lTextMedium", UI_MEDIUM, L},
    {"Label.lTextBold", UI_BOLD, L},
    {"Label.xlTextNormal", UI_REGULAR, XL},
    {"Label.xxlTextNormal", UI_REGULAR, XXL},
    {"Label.xxlTextBold", UI_BOLD, XXL},
    {"Label.xxxlTextNormal", UI_REGULAR, XXXL},
    {"Label.xxxlTextBold", UI_BOLD, XXXL},
    {"Label.sTextButton", UI_MEDIUM, S},
    {"Label.mTextButton", UI_MEDIUM, M},
    {"Label.lTextButton", UI_MEDIUM, L},
    {"Label.xlTextButton", UI_MEDIUM, XL},
    {"Label.sTextChatHeader", UI_BOLD, S},
    {"Label.sTextHContentBar", UI_REGULAR, S},
    {"Label.mTextTopBar", UI_MEDIUM, M},
    {"Label.sTextTopBar", UI_MEDIUM, S},
    {"Button.plainDark", UI_MEDIUM, S},
    {"Button.plainLight", UI_MEDIUM, S},
    {"Button.plainWarn", UI_MEDIUM, S},
    {"Button.flat", UI_MEDIUM, S},
    {"RadioButton", UI_REGULAR, M},
    {"TextInput", FIELD_REGULAR, M},
    {"TextArea", FIELD_REGULAR, M},
};

/// The badges of the piles set their own font size, and place their digits as a line of this height.
constexpr double BADGE_BASELINE = 0.75;

void declareTextStyles(StyleManager& sheet) {
    for (const auto& [selector, family, size] : TEXT_STYLES)
        sheet.declaration(selector).set(Style::FONT_FAMILY, family).set(Style::FONT_SIZE, size);
    // These get a family and a baseline but no size, since the badges choose that themselves.
    for (const char* badge : {"Label.largeCard", "Label.normalCard", "Label.smallCard"})
        sheet.declaration(badge).set(Style::FONT_FAMILY, UI_BOLD).set(Style::FIRST_BASELINE, BADGE_BASELINE);
    // These two set nothing but the alignment, so they leave family and size to other
    // declarations.
    sheet.declaration(".center").set(Style::TEXT_ALIGN, HorizontalAlign::CENTER);
    sheet.declaration(".right").set(Style::TEXT_ALIGN, HorizontalAlign::RIGHT);
}

} // namespace

// Both steps write to the same manager instance, so a new group of styles can be added as a
// further call here.
void applyStyleSheet() {
    declareTextStyles(StyleManager::instance());
    declareControlStyles(StyleManager::instance());
}

} // namespace fennick::theme
