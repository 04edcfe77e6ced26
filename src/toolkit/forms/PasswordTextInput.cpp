/*
 * Puts an eye button beside the password input, with a line below it that continues the input's
 * border. The toggle keeps no state of its own: it reads visibility, focus and colours from the
 * input, so the field has to call updateBorderLine() after each change of focus or validation
 * style. While the input lacks the focus the toggle is disabled, and the field handles its taps.
 */
#include "toolkit/forms/PasswordTextInput.h"

#include "theme/SkinStyles.h"
#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/shapes/SolidLine.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;
using foundation::DPIGrading;
namespace SkinStyle = theme::SkinStyle;

namespace {

/// In device pixels.
struct ToggleSizes {
    double dpiClass;
    double lineWeight;
    double inputHeight;
};

constexpr ToggleSizes TOGGLE_SIZES[] = {
    {160, 1, 37}, {240, 2, 55}, {320, 2, 74}, {400, 2, 94}, {480, 3, 113}, {560, 3, 133}, {640, 4, 151}, {720, 4, 171},
};

// Needs an exact match: a class of 480 gives a line of 3 and a height of 113, and a class that is
// not listed gets the sizes for 160.
const ToggleSizes& toggleSizes() {
    const auto* row = std::ranges::find(TOGGLE_SIZES, DPIGrading::dpiOnDevice(), &ToggleSizes::dpiClass);
    return row != std::end(TOGGLE_SIZES) ? *row : TOGGLE_SIZES[0];
}

Symbol eyeFor(const TextInput& input) {
    // The symbol shows what a tap will do, not the present state.
    return input.displayAsPassword() ? Symbols::SHOW_PASSWORD : Symbols::HIDE_PASSWORD;
}

} // namespace

PasswordVisibilityToggle::PasswordVisibilityToggle(TextInput& textInput) : VGroup({.gap = 0}), textInput_(textInput) {}

void PasswordVisibilityToggle::initialize() {
    const Rgb color = textInput_.style(SkinStyle::BORDER_COLOR, BaseColors::GREY);
    // Dividing by the regular size gives the factor that scales the symbol to the height of the
    // input.
    button_ = add<BitmapButton>(
        Symbols::createAndScale(eyeFor(textInput_), toggleSizes().inputHeight / Symbols::REGULAR_SIZE, color));
    button_->setColors(color, textInput_.style(SkinStyle::CONTENT_BACKGROUND_COLOR, BaseColors::WHITE));
    button_->onClick(this, &PasswordVisibilityToggle::toggleImage);
    borderLine_ = add<SolidLine>();
    updateBorderLine();
}

void PasswordVisibilityToggle::toggleImage() {
    textInput_.setDisplayAsPassword(!textInput_.displayAsPassword());
    textInput_.selectRange(0, 0);
    button_->setSymbolSource(eyeFor(textInput_));
}

void PasswordVisibilityToggle::updateBorderLine() {
    const bool focused = textInput_.hasFocus();
    borderLine_->setFillColor(
        textInput_.style(focused ? SkinStyle::FOCUS_COLOR : SkinStyle::BORDER_COLOR, BaseColors::GREY));
    // The line grows by one pixel with the focus, for example from 3 to 4 at a class of 480.
    borderLine_->setWeight(toggleSizes().lineWeight + (focused ? 1 : 0));
}

PasswordTextInput::PasswordTextInput() : MinLengthTextInput(DEFAULT_MIN_LENGTH, DEFAULT_MAX_CHARS) {
    textInput().setDisplayAsPassword(true);
    // The toggle shares the row but is not registered as an input, so focusNextInput() and the
    // search for the tapped input pass over it.
    toggle_ = inputRow().add<PasswordVisibilityToggle>(textInput());
    toggle_->setEnabled(false);
    // Keeps the eye at full strength while the toggle is disabled, since it still works by way of
    // the field.
    toggle_->setStyle(Style::DISABLED_ALPHA, 1);
}

// An enabled toggle handles its own tap, so the check keeps one tap from switching twice. The base
// class then focuses the password input, as the toggle lies outside it.
void PasswordTextInput::onClick(const PointerEvent& event) {
    // The disabled toggle has passed its tap on to the field.
    if (!toggle_->enabled() && toggle_->stageBounds().contains(event.stagePoint))
        toggle_->toggleImage();
    FormTextInput::onClick(event);
}

void PasswordTextInput::changeValidationStyle(const QString& hint) {
    // Has to run first, because it sets the border colour that the line then reads.
    FormTextInput::changeValidationStyle(hint);
    toggle_->updateBorderLine();
}

void PasswordTextInput::onFocusIn(TextInput& input) {
    FormTextInput::onFocusIn(input);
    toggle_->setEnabled(true);
    toggle_->updateBorderLine();
}

void PasswordTextInput::onFocusOut(TextInput& input) {
    FormTextInput::onFocusOut(input);
    toggle_->setEnabled(false);
    toggle_->updateBorderLine();
}

} // namespace fennick::toolkit
