/*
 * Runs a field through a cycle of focus and validation. A tap picks an input and focuses it; the
 * focus event clears the error look and unlocks the input, and losing the focus validates the
 * field and locks the input again. Subclasses add their inputs while being constructed, and
 * initialize() then attaches the listeners. Validation turns the validator's text into both the
 * stored outcome and the visible style.
 */
#include "toolkit/forms/FormField.h"

#include "display/controls/Scroller.h"
#include "display/stage/Stage.h"
#include "foundation/StringOperation.h"
#include "foundation/appearance/BaseColors.h"
#include "theme/SkinStyles.h"
#include "toolkit/forms/FormUtils.h"

namespace fennick::toolkit {

using namespace display;
using foundation::FormBorderColors;

FormField::FormField() : VGroup({.gap = 0}) {
    setFullWidth();
    setEnabled(false);

    const auto labelRow = addRow({.verticalAlign = VerticalAlign::BOTTOM});
    labelRow->setFullWidth();
    label_ = labelRow->add<Label>();
    labelForHints_ = labelRow->add<Label>();
    labelForHints_->setFullWidth();
    labelForHints_->setTextAlign(HorizontalAlign::RIGHT);

    inputRow_ = addRow({.gap = 0});
    inputRow_->setFullWidth();
}

TextInput& FormField::addInput(double percentWidth, const QString& restriction) {
    TextInput& input = *inputs_.emplace_back(inputRow_->add<TextInput>());
    input.setPercentWidth(percentWidth);
    input.setHeight(defaultHeight());
    input.setAutoCorrect(false);
    input.setRestriction(restriction);
    input.setEnabled(false);
    // It only waits for a tap, and must stay legible.
    input.setStyle(theme::SkinStyle::DIMS_WHEN_DISABLED, false);
    return input;
}

void FormField::initialize() {
    addEventListener(PointerEvent::CLICK, this, &FormField::onClick);
    // Covers just the inputs that exist at this point; one added later would never be unlocked by
    // its focus.
    for (const auto& input : inputs_)
        listenTo(*input);
}

void FormField::listenTo(TextInput& input) {
    input.addEventListener(FocusEvent::FOCUS_IN, this, [this, &input] { onFocusIn(input); });
    input.addEventListener(FocusEvent::FOCUS_OUT, this, [this, &input] { onFocusOut(input); });
    input.addEventListener(ControlEvent::CHANGE, this, [this] { customChangeHandler(); });
}

// Bounds and tap are both compared in stage coordinates. A tap beside the inputs, such as on the
// label, goes to the first one, so a field needs at least one input.
void FormField::onClick(const PointerEvent& event) {
    const auto hit = std::ranges::find_if(
        inputs_, [&](const auto& input) { return input->stageBounds().contains(event.stagePoint); });
    focus(hit != inputs_.end() ? **hit : *inputs_.front());
}

void FormField::focus(TextInput& input) {
    input.setFocus();
    // Hints have come and gone with the focus, and have moved the field.
    if (stage())
        stage()->validateNow();
    FormUtils::bringIntoView(*this, ancestor<Scroller>());
}

bool FormField::focusNextInput() {
    // Finds the focused input together with its successor. With the focus on the second of three,
    // the pair is second and third, and the third is focused. The last input starts no pair, so
    // the result is false, as it is for a field with a single input.
    const auto pair = std::ranges::adjacent_find(inputs_, [](const auto& input, auto&) { return input->hasFocus(); });
    if (pair == inputs_.end())
        return false;
    focus(**std::next(pair));
    return true;
}

void FormField::onFocusIn(TextInput& input) {
    if (customFocusInHandler)
        customFocusInHandler(input);
    else
        defaultFocusIn(input);
    // Stands outside the choice of handler, so a custom handler cannot leave the focused input
    // locked.
    input.setEnabled(true);
}

void FormField::onFocusOut(TextInput& input) {
    if (customFocusOutHandler)
        customFocusOutHandler(input);
    else
        defaultFocusOut(input);
    input.setEnabled(false);
}

// Clears only the look. validated() keeps reporting the last outcome until the next validation.
void FormField::defaultFocusIn(TextInput&) {
    changeValidationStyle({});
}

void FormField::defaultFocusOut(TextInput&) {
    validate();
}

// The hint is trimmed before it is judged, so a validator that returns only blanks accepts the
// content.
bool FormField::validate() {
    const QString hint = validator ? foundation::StringOperation::allTrim(validator()) : QString();
    validated_ = hint.isEmpty();
    changeValidationStyle(hint);
    return validated_;
}

void FormField::changeValidationStyle(const QString& hint) {
    const bool normal = hint.isEmpty();
    for (const auto& input : inputs_) {
        input->setStyle(theme::SkinStyle::BORDER_COLOR,
                        normal ? FormBorderColors::defaultBorderColor() : FormBorderColors::errorBorderColor());
    }
    (normal ? defaultLook_ : errorLook_).applyTo(*label_);
    labelForHints_->setText(hint);
}

void FormField::setDefaultStyle(const TextLook& look) {
    defaultLook_ = look;
    if (validated_)
        look.applyTo(*label_);
}

void FormField::setErrorStyle(const TextLook& look) {
    errorLook_ = look;
    if (!validated_)
        look.applyTo(*label_);
}

} // namespace fennick::toolkit
