#include "toolkit/tables/ValueRows.h"

#include "foundation/Localization.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::toolkit {

using namespace display;

namespace {

// In dp
constexpr double VALUE_GAP = 4;
constexpr double MESSAGE_PADDING = 12;

void showIn(Label& label, const QString& text, Rgb color, const QString& styleName) {
    label.setStyleName(styleName);
    label.setColor(color);
    label.setText(text);
}

} // namespace

IdentifierAndValue::IdentifierAndValue() : HGroup({.gap = dp(VALUE_GAP), .verticalAlign = VerticalAlign::MIDDLE}) {
    setFullWidth();
    value_->setFullWidth();
    value_->setTextAlign(HorizontalAlign::RIGHT);
}

void IdentifierAndValue::setIdentifier(const QString& id, Rgb color, const QString& styleName) {
    const QString translation = translate(id);
    showIn(*identifier_, (translation.isEmpty() ? id : translation) + u':', color, styleName);
}

void IdentifierAndValue::setValue(const QString& text, Rgb color, const QString& styleName) {
    showIn(*value_, text, color, styleName);
}

BorderedMessage::BorderedMessage() {
    add<Border>(foundation::BaseColors::LIGHT_GREY);
    content_ = addRow({.padding = Padding::all(dp(MESSAGE_PADDING)), .verticalAlign = VerticalAlign::MIDDLE});
    content_->setFullSize();
    label_ = content_->add<Label>();
}

} // namespace fennick::toolkit
