/*
 * Adds to the plain field a name that moves between prompt and label, and validators that choose
 * between the two hints. Whatever may change the text or the focus ends in placeName(), which
 * works out the name's place afresh. The subclasses only set limits, restrictions and a validator.
 */
#include "toolkit/forms/FormTextInput.h"

#include "foundation/StringOperation.h"
#include "toolkit/forms/FormUtils.h"

namespace fennick::toolkit {

using namespace display;
using foundation::StringOperation;

FormTextInput::FormTextInput() : textInput_(addInput(100, FormUtils::NO_DOUBLE_QUOTE)) {}

void FormTextInput::setName(const QString& name) {
    name_ = name;
    placeName();
}

void FormTextInput::setValue(const QString& text) {
    textInput_.setText(StringOperation::allTrim(text));
    placeName();
}

void FormTextInput::placeName() {
    // Exactly one of label and prompt gets the name, so it is never shown twice.
    const bool floats = textInput_.hasFocus() || !value().isEmpty();
    label().setText(floats ? name_ : QString());
    textInput_.setPrompt(floats ? QString() : name_);
}

void FormTextInput::defaultFocusIn(TextInput& input) {
    placeName();
    FormField::defaultFocusIn(input);
}

bool FormTextInput::validate() {
    // Going through setValue() also places the name again: a text of blanks becomes empty, and
    // without the focus the name returns to the prompt.
    setValue(value());
    return FormField::validate();
}

QString FormTextInput::hintUnless(bool valid) const {
    if (valid)
        return {};
    // If hintInsert is blank, an empty field passes even when the validator's condition fails.
    return value().isEmpty() ? hintInsert : hintInvalid;
}

EmailTextInput::EmailTextInput() {
    textInput().setMaxChars(DEFAULT_MAX_CHARS);
    textInput().setSoftKeyboardType(SoftKeyboardType::EMAIL);
    validator = [this] { return hintUnless(value().contains(StringOperation::regExpEmail())); };
}

MinLengthTextInput::MinLengthTextInput(int minChars, int maxChars) : minLength(minChars) {
    textInput().setMaxChars(maxChars);
    // Counts code points, not UTF-16 units: an emoji outside the basic plane counts as 1, though
    // it takes 2 units in a QString.
    validator = [this] { return hintUnless(value().toUcs4().size() >= minLength); };
}

UserNameTextInput::UserNameTextInput() : MinLengthTextInput(0, DEFAULT_MAX_CHARS) {
    textInput().setRestriction(u"a-zA-Z0-9_ÄäÖöÜüßÁáÉéÍíÓóÚúÀàÈèÌìÒòÙùÂâÊêÎîÔôÛûñ"_qs);
}

// Minimum and maximum are both 6, so only a full code of six digits is accepted.
ActivationCodeTextInput::ActivationCodeTextInput() : MinLengthTextInput(DEFAULT_MAX_CHARS, DEFAULT_MAX_CHARS) {
    textInput().setRestriction(FormUtils::DIGITS);
    textInput().setSoftKeyboardType(SoftKeyboardType::NUMBER);
}

} // namespace fennick::toolkit
