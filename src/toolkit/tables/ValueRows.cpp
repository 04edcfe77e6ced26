/*
 * Fills the labels of the two displays: text, color and style go through one helper, so a label's
 * look is set along with its text.
 */
#include "toolkit/tables/ValueRows.h"

#include "foundation/localization/Localization.h"
#include "toolkit/forms/TextLook.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::toolkit {

using namespace display;

namespace {

// In dp
constexpr double VALUE_GAP = 4;
constexpr double MESSAGE_PADDING = 12;

void showIn(Label& label, const QString& text, const TextLook& look) {
    look.applyTo(label);
    label.setText(text);
}

} // namespace

IdentifierAndValue::IdentifierAndValue() : HGroup({.gap = dp(VALUE_GAP), .verticalAlign = VerticalAlign::MIDDLE}) {
    setFullWidth();
    // Right alignment shows only in a label wider than its text, so the value's label needs this
    // width.
    value_->setFullWidth();
    value_->setTextAlign(HorizontalAlign::RIGHT);
}

void IdentifierAndValue::setIdentifier(const QString& id, Rgb color, const QString& styleName) {
    const QString translation = translate(id);
    // An id without a translation is shown itself, so the name is not left blank before the colon.
    showIn(*identifier_, (translation.isEmpty() ? id : translation) + u':', {styleName, color});
}

void IdentifierAndValue::setValue(const QString& text, Rgb color, const QString& styleName) {
    showIn(*value_, text, {styleName, color});
}

BorderedMessage::BorderedMessage() {
    add<Border>(foundation::BaseColors::LIGHT_GREY);
    content_ = addRow({.padding = Padding::all(dp(MESSAGE_PADDING)), .verticalAlign = VerticalAlign::MIDDLE});
    content_->setFullSize();
    label_ = content_->add<Label>();
}

} // namespace fennick::toolkit
