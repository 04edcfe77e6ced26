#pragma once

// The bubble behind a chat message, and the entry in which one is written.

#include "display/text/TextInput.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::toolkit {

class SpeechBubble : public Border {
public:
    static constexpr double DEFAULT_STROKE_ALPHA = 0.2;

    SpeechBubble() { setStrokeAlpha(DEFAULT_STROKE_ALPHA); }
};

/// Its text area is enabled only while it has the focus. It does not react to taps: its owner calls setFocus().
/// The text area is as wide as the entry unless it is given a width.
class ChatTextInputArea : public display::Group {
public:
    static constexpr int MAX_CHARS = 255;
    static double textAreaHeight() { return dp(40); }

    [[nodiscard]] SpeechBubble& speechBubble() const { return *speechBubble_; }
    [[nodiscard]] display::TextArea& textArea() const { return *textArea_; }

    void setFocus() override { textArea_->setFocus(); }
    void resetValue() { textArea_->setText({}); }

protected:
    void initialize() override;

private:
    void setActive(bool active);

    std::shared_ptr<SpeechBubble> speechBubble_ = add<SpeechBubble>();
    std::shared_ptr<display::TextArea> textArea_ = add<display::TextArea>();
};

} // namespace fennick::toolkit
