#pragma once

// The one-line fields of the account forms. A field's name is the prompt of its input, and floats up into the label
// while the input has the focus or a text.

#include "toolkit/forms/FormField.h"

namespace fennick::toolkit {

/// Takes any text without a double quote.
class FormTextInput : public FormField {
public:
    FormTextInput();

    [[nodiscard]] display::TextInput& textInput() const { return textInput_; }

    /// Takes a translated text.
    void setName(const QString& name);

    [[nodiscard]] const QString& value() const { return textInput_.text(); }
    /// Without the blanks at both ends.
    void setValue(const QString& text);
    void resetValue() { setValue({}); }

    /// Trims the text first.
    bool validate() override;

    /// What a validator returns for its verdict.
    [[nodiscard]] QString hintUnless(bool valid) const;

    void defaultFocusIn(display::TextInput& input) override;

private:
    void placeName();

    display::TextInput& textInput_;
    QString name_;
};

/// Accepts a text that holds an e-mail address anywhere.
class EmailTextInput : public FormTextInput {
public:
    static constexpr int DEFAULT_MAX_CHARS = 255;

    EmailTextInput();
};

/// The base of the fields that accept any text that is long enough.
class MinLengthTextInput : public FormTextInput {
public:
    /// In characters.
    int minLength;

protected:
    MinLengthTextInput(int minChars, int maxChars);
};

/// Takes letters, digits and the underscore.
class UserNameTextInput : public MinLengthTextInput {
public:
    static constexpr int DEFAULT_MAX_CHARS = 32;

    UserNameTextInput();
};

class ActivationCodeTextInput : public MinLengthTextInput {
public:
    static constexpr int DEFAULT_MAX_CHARS = 6;

    ActivationCodeTextInput();
};

} // namespace fennick::toolkit
