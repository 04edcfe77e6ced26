/*
 * Shows a message by styling the label for the message's type, then setting the trimmed text, and
 * hides the label if nothing is left. The pictorial variant runs that step first and picks its
 * image from the result.
 */
#include "toolkit/forms/Flash.h"

#include "foundation/StringOperation.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double PICTURE_GAP_DP = 16;

/// By the type of the message.
constexpr std::array PICTURES{&Symbols::flashDefault, &Symbols::flashSuccess, &Symbols::flashError};

// Type is unsigned, so this one comparison keeps the index within the three looks and pictures.
FlashMessage::Type shownTypeOf(const FlashMessage& message) {
    return message.type <= FlashMessage::ERROR_MESSAGE ? message.type : FlashMessage::STANDARD_MESSAGE;
}

} // namespace

Flash::Flash() : HGroup({.verticalAlign = VerticalAlign::MIDDLE}) {
    setFullWidth();
    label_->setFullWidth();
    label_->setVisible(false);
}

void Flash::show(const FlashMessage& message) {
    looks_[shownTypeOf(message)].applyTo(*label_);
    label_->setText(foundation::StringOperation::allTrim(message.value));
    label_->setVisible(!label_->text().isEmpty());
}

PictorialFlash::PictorialFlash() {
    setGap(dp(PICTURE_GAP_DP));
}

void PictorialFlash::show(const FlashMessage& message) {
    Flash::show(message);
    // Tests the label, not the message, because a text of blanks has been trimmed to nothing
    // there.
    if (label().text().isEmpty())
        image_->setSource({});
    else
        setImage(PICTURES[shownTypeOf(message)]());
}

void PictorialFlash::setImage(ImagePtr image) {
    removeElement(image_);
    image_ = addElementAt(std::move(image), 0);
}

} // namespace fennick::toolkit
