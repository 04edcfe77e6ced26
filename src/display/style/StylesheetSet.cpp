/*
 * Multiplies declared font sizes by the density's scale factor and can put the declared sizes
 * back. The style manager and the list of properties are shared by the whole process.
 * adjustStylesheetProperties() has to run first: it sets the manager, through which each new
 * property reads its origin value. Later adjusting and resetting write to the declarations but
 * leave the origin values alone.
 */
#include "display/style/StylesheetSet.h"

#include "display/style/StyleManager.h"
#include "foundation/appearance/Dimensions.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>
#include <array>

namespace fennick::display {

namespace {

// The declarations whose font size is scaled. A selector that has no font size may stand here too:
// it is recorded without an origin value and then passed over.
constexpr std::array SCALED_SELECTORS{"Label.xxxsTextNormal",
                                      "Label.xxxsTextBold",
                                      "Label.xxsTextNormal",
                                      "Label.xxsTextBold",
                                      "Label.xsTextNormal",
                                      "Label.xsTextBold",
                                      "Label.xsTextCondensed",
                                      "Label.sTextNormal",
                                      "Label.sTextMedium",
                                      "Label.sTextBold",
                                      "Label.sTextCondensed",
                                      "Label.mTextThin",
                                      "Label.mTextNormal",
                                      "Label.mTextMedium",
                                      "Label.mTextBold",
                                      "Label.mTextCondensed",
                                      "Label.lTextNormal",
                                      "Label.lTextMedium",
                                      "Label.lTextBold",
                                      "Label.xlTextNormal",
                                      "Label.xxlTextNormal",
                                      "Label.xxlTextBold",
                                      "Label.xxxlTextNormal",
                                      "Label.xxxlTextBold",
                                      "Label.sTextButton",
                                      "Label.mTextButton",
                                      "Label.lTextButton",
                                      "Label.xlTextButton",
                                      "Label.sTextChatHeader",
                                      "Label.sTextHContentBar",
                                      "Label.mTextTopBar",
                                      "Label.sTextTopBar",
                                      "Button.plainDark",
                                      "Button.plainLight",
                                      "Button.plainWarn",
                                      "Button.flat",
                                      "RadioButton",
                                      "TextInput",
                                      "TextArea"};

// The manager is null until adjustStylesheetProperties() has run; until then reading gives no
// value and scaling does nothing.
struct Recorded {
    StyleManager* manager = nullptr;
    std::vector<StylesheetProperty> properties;
};

// Multiplies the origin and not the current value: 14 at a factor of 1.5 gives 21, however often
// it is called. Without an origin value nothing is written, so the declaration doesn't gain a
// style it never had.
void scaleOriginBy(const StylesheetProperty& property, double factor) {
    if (StyleManager* manager = processWide<Recorded>().manager; manager && property.originValue)
        manager->declaration(property.selector).set(*property.styleProp, *property.originValue * factor);
}

} // namespace

StylesheetProperty::StylesheetProperty(QString declarationSelector, const StyleKey<double>& style)
    : selector(std::move(declarationSelector)), styleProp(&style) {
    // Set in the body because the lookup reads the selector and the key from this very object. A
    // bound function is evaluated once here, and scaling then replaces it with a plain number.
    originValue = StylesheetSet::getDeclarationStyle(*this);
}

// A second call would take sizes that are already scaled for the origin: at a factor of 2, 14
// would go to 28 and then to 56.
void StylesheetSet::adjustStylesheetProperties(StyleManager& manager) {
    // Also empties the list of properties. It must precede the loop, as the constructor of each
    // property reads its origin value through this manager.
    processWide<Recorded>() = {&manager};
    for (const char* selector : SCALED_SELECTORS)
        addProperty({selector, Style::FONT_SIZE});
    adjustDeclarationStyles();
}

// Records without scaling; the property takes effect at the next adjustDeclarationStyles().
void StylesheetSet::addProperty(StylesheetProperty property) {
    processWide<Recorded>().properties.push_back(std::move(property));
}

// Gives nothing both when there is no manager yet and when the declaration lacks the style. Asking
// creates the declaration if it is missing.
std::optional<double> StylesheetSet::getDeclarationStyle(const StylesheetProperty& property) {
    StyleManager* manager = processWide<Recorded>().manager;
    return manager ? manager->declaration(property.selector).get(*property.styleProp) : std::nullopt;
}

// Reads the scale factor at each call, so a repeated call applies the current one.
void StylesheetSet::adjustDeclarationStyle(const StylesheetProperty& property) {
    scaleOriginBy(property, foundation::DPIGrading::scaleFactor());
}

void StylesheetSet::adjustDeclarationStyles() {
    std::ranges::for_each(processWide<Recorded>().properties, adjustDeclarationStyle);
}

// A factor of 1 writes the origin value back.
void StylesheetSet::resetDeclarationStyle(const StylesheetProperty& property) {
    scaleOriginBy(property, 1);
}

void StylesheetSet::resetDeclarationStyles() {
    std::ranges::for_each(processWide<Recorded>().properties, resetDeclarationStyle);
}

} // namespace fennick::display
