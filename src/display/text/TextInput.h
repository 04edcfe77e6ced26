#pragma once

// The text controls: TextInput has one line, TextArea several. While one has the focus and is enabled, a Qt editor lies
// over its text. A click focuses an enabled control; a disabled one passes clicks on but accepts setFocus(). The focus
// lies on the control itself. A TextInput sends Enter as KeyEvent::KEY_DOWN. The back key only ends the editing.
//
// Skin states: "normal" and "disabled", each with "WithPrompt" while the prompt stands in for an empty, unfocused text.

#include "display/controls/SkinnableComponent.h"

#include <QRegularExpression>

namespace fennick::display {

class TextField;

enum class SoftKeyboardType { DEFAULT, EMAIL, NUMBER };

/// The soft keyboard counts as open while a text control has the focus. Its events bubble from there to the stage.
/// Only on a phone or a tablet does it come up on the screen; in a desktop's window typing covers nothing.
namespace SoftKeyboard {
inline constexpr EventType<> ACTIVATE{"softKeyboardActivate", Bubbles::YES};
/// On the next turn after the focus has left, unless another text control has it by then.
inline constexpr EventType<> DEACTIVATE{"softKeyboardDeactivate", Bubbles::YES};

[[nodiscard]] bool isOpen(const Stage* stage);
/// Whether the open keyboard covers the lower part of the stage, so that what is typed into has to make way for it.
[[nodiscard]] bool coversStage();
} // namespace SoftKeyboard

class TextControl : public SkinnableComponent {
public:
    [[nodiscard]] const QString& text() const { return text_; }
    /// Neither the limit nor the restriction applies to this.
    void setText(const QString& text);

    [[nodiscard]] const QString& prompt() const { return prompt_; }
    void setPrompt(const QString& prompt) { changeProperty(prompt_, prompt); }

    /// 0 is no limit.
    [[nodiscard]] int maxChars() const { return maxChars_; }
    void setMaxChars(int count) { changeProperty(maxChars_, count); }
    /// The characters that can be typed or pasted, as inside the brackets of a regular expression: "0-9", "^\"".
    /// Empty allows all.
    [[nodiscard]] const QString& restriction() const { return restriction_; }
    void setRestriction(const QString& characters);

    [[nodiscard]] bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool masked);
    [[nodiscard]] SoftKeyboardType softKeyboardType() const { return softKeyboardType_; }
    void setSoftKeyboardType(SoftKeyboardType type) { softKeyboardType_ = type; }
    [[nodiscard]] bool autoCorrect() const { return autoCorrect_; }
    void setAutoCorrect(bool corrects) { autoCorrect_ = corrects; }

    /// Acts on the running editing; the next one starts with the caret at the end.
    void selectRange(int anchor, int caret);

    [[nodiscard]] virtual bool multiline() const = 0;

    /// For the skin, in createChildren(): names the part that shows and edits the text.
    void bindTextDisplay(const std::shared_ptr<TextField>& field);
    [[nodiscard]] TextField* textDisplay() const { return textDisplay_.lock().get(); }

    void setEnabled(bool enabled) override;
    [[nodiscard]] std::string_view skinState() const override;

protected:
    TextControl() = default;

    void initialize() override;
    [[nodiscard]] SkinClass defaultSkin() const override;

private:
    friend class TextField;

    /// Takes what the user has made of the text, without what is not allowed.
    void acceptEdit(const QString& text, int caret);
    [[nodiscard]] QString admit(QStringView inserted, qsizetype room) const;
    void updateTextDisplay();
    void onFocusIn();
    void onFocusOut();
    void onKeyDown(const KeyEvent& event);

    QString text_;
    QString prompt_;
    QString restriction_;
    QRegularExpression allowed_;
    int maxChars_ = 0;
    bool displayAsPassword_ = false;
    bool autoCorrect_ = true;
    SoftKeyboardType softKeyboardType_ = SoftKeyboardType::DEFAULT;
    std::weak_ptr<TextField> textDisplay_;
};

class TextInput : public TextControl {
public:
    [[nodiscard]] bool multiline() const override { return false; }
    [[nodiscard]] std::string_view styleKind() const override { return "TextInput"; }
};

class TextArea : public TextControl {
public:
    [[nodiscard]] bool multiline() const override { return true; }
    [[nodiscard]] std::string_view styleKind() const override { return "TextArea"; }
};

} // namespace fennick::display
