/*
 * Gives text skins their shared parts: a touch area, a text field, a prompt that exists only in
 * some states, and a background. The field comes from a virtual factory and is bound to the host
 * as the children are created; the prompt comes and goes as states are committed. Derived skins
 * place both with the measuring helpers here.
 */
#include "theme/skins/TextSkinBase.h"

#include "display/text/TextField.h"
#include "display/text/TextInput.h"
#include "foundation/appearance/Dimensions.h"
#include "platform/DeviceFacts.h"

namespace fennick::theme {

using namespace display;
using namespace SkinStyle;

namespace {

constexpr double LEAST_TOUCH_SIDE_DP = 40;

struct Sizes {
    QSizeF defaultSize;
    double borderSize;
    /// From the top of the underline to the bottom of the skin.
    double flatHeight;
};

constexpr DensityTable<Sizes> SIZES{{
    {{1200, 132}, 4, 9},
    {{880, 100}, 3, 7},
    {{600, 66}, 2, 6},
    {{440, 50}, 2, 5},
    {{300, 33}, 1, 3},
    {{220, 25}, 1, 2},
}};

} // namespace

void MobileSkin::createChildren() {
    touchArea_ = add<Group>();
}

void MobileSkin::layoutContents(double, double) {
    // Where a dp is one pixel, a skin of 100 by 20 gets an area of 100 by 40 that starts 10 above
    // it. A skin without width or height gets none, or it could be hit unseen.
    QRectF area({}, size().expandedTo({dp(LEAST_TOUCH_SIDE_DP), dp(LEAST_TOUCH_SIDE_DP)}));
    area.moveCenter(box().center());
    touchArea_->setLayoutBox(size().isEmpty() ? QRectF() : area);
}

TextSkinBase::TextSkinBase()
    : onIos_(platform::deviceFacts().osName.startsWith("ios", Qt::CaseInsensitive)),
      defaultSize_(forDensity(SIZES).defaultSize) {}

TextControl& TextSkinBase::host() const {
    return hostAs<TextControl>();
}

double TextSkinBase::layoutBorderSize() const {
    return SIZES[densityRow_].borderSize;
}

bool TextSkinBase::editingOnIos() const {
    return onIos_ && textDisplay_->editing();
}

std::shared_ptr<TextField> TextSkinBase::createTextDisplay() {
    return make<TextField>();
}

std::shared_ptr<Label> TextSkinBase::createPromptDisplay() {
    const auto prompt = make<Label>(host().prompt(), "prompt");
    prompt->setTextAlign(HorizontalAlign::LEFT);
    prompt->setMaxDisplayedLines(host().multiline() ? 0 : 1);
    prompt->setHitArea(HitArea::NONE);
    return prompt;
}

void TextSkinBase::createChildren() {
    MobileSkin::createChildren();
    textDisplay_ = addElement(createTextDisplay());
    host().bindTextDisplay(textDisplay_);
}

void TextSkinBase::commitProperties() {
    if (promptDisplay_)
        promptDisplay_->setText(host().prompt());
}

void TextSkinBase::commitCurrentState() {
    if (!stateContains("WithPrompt"))
        removeElement(std::exchange(promptDisplay_, nullptr));
    else if (!promptDisplay_)
        promptDisplay_ = addElement(createPromptDisplay());
    // Comes last because it completes the state change, by which time the prompt must match the
    // state.
    MobileSkin::commitCurrentState();
}

QRectF TextSkinBase::paddedBox() const {
    const auto [left, top, right, bottom] = textPadding();
    // Paddings wider than the skin give a width of 0: 30 less 20 and 20 is not -10.
    return {left, top, std::max(width() - left - right, 0.0), std::max(height() - top - bottom, 0.0)};
}

double TextSkinBase::centeredTop(double lineHeight) const {
    const QRectF room = paddedBox();
    // A line of 20 in a room of 41 starts 11 below the room's top, as 10.5 rounds up. A line
    // taller than the room starts above it.
    return room.top() + roundUpAtHalf((room.height() - lineHeight) / 2);
}

double TextSkinBase::widthForLimit(double fontHeight, double allowance) const {
    if (host().maxChars() == 0)
        return defaultSize_.width();
    // A limit of 0 means none. A font of 32 counts 30 pixels for a character, so a limit of 10
    // asks for 300 plus paddings and allowance; tiny fonts still count 1.
    const double characterWidth = std::floor(std::max(fontHeight - 2, 1.0));
    return characterWidth * host().maxChars() + textPadding().left + textPadding().right + allowance;
}

double TextSkinBase::heightAround(double textHeight) const {
    return textPadding().top + std::ceil(textHeight) + textPadding().bottom;
}

void TextSkinBase::drawBackground(Drawing& drawing, double width, double height) {
    const bool focused = host().hasFocus();
    const Rgb lineColor = style(focused ? FOCUS_COLOR : BORDER_COLOR, 0);
    const double border = layoutBorderSize();
    const double thickness = focused ? border + 1 : border;

    const auto mode = style(CONTENT_BACKGROUND_BORDER);
    if (mode == BorderMode::FLAT) {
        // At a height of 66 with a flatHeight of 6 and a border of 2, the fill ends at 60 and the
        // line covers 60 to 62, or to 63 with the focus. What is below stays undrawn.
        const double lineTop = std::round(height - SIZES[densityRow_].flatHeight);
        drawing.addRect({0, 0, width, lineTop}, contentFill(*this));
        drawing.addRect({0, lineTop, width, thickness}, filled(lineColor, underlineAlpha()));
    } else if (mode == BorderMode::RECTANGLE) {
        // A line of odd thickness is sharp only along the middles of pixels.
        const double inset = border - std::fmod(thickness, 2) / 2;
        Ink ink = outlined(lineColor, thickness);
        ink.fill = contentFill(*this).fill;
        drawing.addRect(box().adjusted(inset, inset, -inset, -inset), std::move(ink));
    }
}

} // namespace fennick::theme
