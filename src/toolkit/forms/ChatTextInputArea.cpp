/*
 * Sets up the text area once, then lets its focus events drive setActive(), which switches editing
 * and the bubble's stroke together.
 */
#include "toolkit/forms/ChatTextInputArea.h"

#include "theme/SkinStyles.h"
#include "toolkit/forms/FormUtils.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double ACTIVE_STROKE_ALPHA = 0.6;
constexpr double PADDING_DP = 10;

} // namespace

void ChatTextInputArea::initialize() {
    textArea_->setAutoCorrect(false);
    textArea_->setRestriction(FormUtils::NO_DOUBLE_QUOTE);
    textArea_->setMaxChars(MAX_CHARS);
    textArea_->setStyle(theme::SkinStyle::CONTENT_BACKGROUND_BORDER, theme::BorderMode::NONE);
    textArea_->setStyle(theme::SkinStyle::PADDING, Padding::all(dp(PADDING_DP)));
    // The area is disabled whenever it lacks the focus, and a draft left in it would otherwise be
    // dimmed.
    textArea_->setStyle(theme::SkinStyle::DIMS_WHEN_DISABLED, false);
    textArea_->setFullWidth();
    textArea_->setHeight(textAreaHeight());
    textArea_->addEventListener(FocusEvent::FOCUS_IN, this, [this] { setActive(true); });
    textArea_->addEventListener(FocusEvent::FOCUS_OUT, this, [this] { setActive(false); });
    // Puts the entry into its resting state, since the listeners act only when the focus changes.
    setActive(false);
}

void ChatTextInputArea::setActive(bool active) {
    textArea_->setEnabled(active);
    speechBubble_->setStrokeAlpha(active ? ACTIVE_STROKE_ALPHA : SpeechBubble::DEFAULT_STROKE_ALPHA);
}

} // namespace fennick::toolkit
