#include "toolkit/forms/Flash.h"

#include "foundation/StringOperation.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double PICTURE_GAP_DP = 16;

/// By the type of the message.
constexpr std::array PICTURES{&Symbols::flashDefault, &Symbols::flashSuccess, &Symbols::flashError};

} // namespace

Flash::Flash() : HGroup({.verticalAlign = VerticalAlign::MIDDLE}) {
    setFullWidth();
    label_->setFullWidth();
    label_->setVisible(false);
}

void Flash::show(const FlashMessage& message) {
    looks_.at(message.type).applyTo(*label_);
    label_->setText(foundation::StringOperation::allTrim(message.value));
    label_->setVisible(!label_->text().isEmpty());
}

PictorialFlash::PictorialFlash() {
    setGap(dp(PICTURE_GAP_DP));
}

void PictorialFlash::show(const FlashMessage& message) {
    Flash::show(message);
    if (label().text().isEmpty()) {
        image_->setSource({});
        return;
    }
    removeElement(image_);
    image_ = addElementAt(PICTURES.at(message.type)(), 0);
}

} // namespace fennick::toolkit
