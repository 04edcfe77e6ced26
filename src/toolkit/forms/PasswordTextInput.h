#pragma once

// The masked field, with an eye at its end that shows the text.

#include "toolkit/forms/FormTextInput.h"

namespace fennick::toolkit {

class BitmapButton;
class SolidLine;

/// The eye, over a line that continues the underline of its input.
class PasswordVisibilityToggle : public display::VGroup {
public:
    /// The input must outlive the toggle.
    explicit PasswordVisibilityToggle(display::TextInput& textInput);

    [[nodiscard]] BitmapButton& button() const { return *button_; }
    [[nodiscard]] SolidLine& borderLine() const { return *borderLine_; }

    /// Switches the input between masked and plain.
    void toggleImage();
    /// Follows the input's focus and border colour.
    void updateBorderLine();

protected:
    void initialize() override;

private:
    display::TextInput& textInput_;
    std::shared_ptr<BitmapButton> button_;
    std::shared_ptr<SolidLine> borderLine_;
};

class PasswordTextInput : public MinLengthTextInput {
public:
    static constexpr int DEFAULT_MIN_LENGTH = 8;
    static constexpr int DEFAULT_MAX_CHARS = 64;

    PasswordTextInput();

    [[nodiscard]] PasswordVisibilityToggle& toggle() const { return *toggle_; }

protected:
    void onClick(const display::PointerEvent& event) override;
    void changeValidationStyle(const QString& hint) override;
    void onFocusIn(display::TextInput& input) override;
    void onFocusOut(display::TextInput& input) override;

private:
    std::shared_ptr<PasswordVisibilityToggle> toggle_;
};

} // namespace fennick::toolkit
