/*
 * Sizes and places the native text fields and their prompts. The base measures the component and
 * fills its background, with fieldHeight() as the one height that it builds on. The area overrides
 * that height and fills the padded box, while the input centres its content vertically.
 */
#include "theme/skins/NativeTextSkins.h"

#include "display/text/TextInput.h"
#include "platform/core/Clock.h"

namespace fennick::theme {

using namespace display;

namespace {

constexpr DensityTable<double> AREA_HEIGHTS{212, 140, 106, 70, 48, 35};

} // namespace

QSizeF NativeTextSkinBase::measureTextComponent() const {
    return {widthForLimit(fieldHeight()), heightAround(fieldHeight())};
}

void NativeTextSkinBase::drawBackground(Drawing& drawing, double width, double height) {
    // Only NO_BORDER gets a plain square fill; every other mode is left to TextSkinBase.
    if (style(SkinStyle::CONTENT_BACKGROUND_BORDER) == BorderMode::NO_BORDER)
        drawing.addRect(box(), contentFill(*this));
    else
        TextSkinBase::drawBackground(drawing, width, height);
}

std::shared_ptr<Label> NativeTextSkinBase::createPromptDisplay() {
    auto prompt = TextSkinBase::createPromptDisplay();
    // Passes the focus on to the host by a deferred call, not from within the prompt's own focus
    // event.
    prompt->addEventListener(FocusEvent::FOCUS_IN, this, [this] { callLater({&host(), &TextControl::setFocus}); });
    return prompt;
}

void NativeTextInputSkin::layoutContents(double width, double height) {
    NativeTextSkinBase::layoutContents(width, height);
    const QRectF room = paddedBox();
    textDisplay().setLayoutBox({QPointF(room.left(), centeredTop(fieldHeight())), room.size()});
    // There may be no prompt. It is centred by its own height, which can differ from the field's.
    if (Label* prompt = promptDisplay()) {
        const double promptHeight = prompt->preferredSize().height();
        prompt->setLayoutBox({room.left(), centeredTop(promptHeight), room.width(), promptHeight});
    }
}

NativeTextAreaSkin::NativeTextAreaSkin() {
    defaultSize_.setHeight(forDensity(AREA_HEIGHTS));
}

double NativeTextAreaSkin::fieldHeight() const {
    // Takes the surroundings off the default height, because measureTextComponent adds them again:
    // of 106 with 20 around it, 86 remain. One line of text is the least.
    return std::max(defaultSize_.height() - heightAround(0), textDisplay().lineHeight());
}

void NativeTextAreaSkin::layoutContents(double width, double height) {
    NativeTextSkinBase::layoutContents(width, height);
    textDisplay().setLayoutBox(paddedBox());
    if (Label* prompt = promptDisplay())
        prompt->setLayoutBox(paddedBox());
}

} // namespace fennick::theme
