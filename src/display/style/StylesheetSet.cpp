#include "display/style/StylesheetSet.h"

#include "display/style/StyleManager.h"
#include "foundation/Dimensions.h"
#include "platform/core/ProcessWide.h"

#include <array>

namespace fennick::display {

namespace {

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

struct Recorded {
    StyleManager* manager = nullptr;
    std::vector<StylesheetProperty> properties;
};

void scaleOriginsBy(double factor) {
    const Recorded& recorded = processWide<Recorded>();
    for (const auto& [selector, origin] : recorded.properties) {
        if (origin)
            recorded.manager->declaration(selector).set(Style::FONT_SIZE, *origin * factor);
    }
}

} // namespace

void StylesheetSet::adjustStylesheetProperties(StyleManager& manager) {
    Recorded& recorded = processWide<Recorded>();
    recorded = {&manager};
    for (const char* selector : SCALED_SELECTORS)
        recorded.properties.push_back({selector, manager.declaration(selector).get(Style::FONT_SIZE)});
    adjustDeclarationStyles();
}

void StylesheetSet::adjustDeclarationStyles() {
    scaleOriginsBy(foundation::DPIGrading::scaleFactor());
}

void StylesheetSet::resetDeclarationStyles() {
    scaleOriginsBy(1);
}

} // namespace fennick::display
