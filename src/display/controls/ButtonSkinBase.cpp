/*
 * Keeps a label and an optional icon in step with the host button, and measures and places them as
 * one row. commitProperties() takes over the text and picture, measure() adds up the natural size,
 * and layoutContents() divides the size actually given. Both use iconSize() and usedGap(), so a
 * missing icon takes no room in either.
 */
#include "display/controls/ButtonSkinBase.h"

#include "display/controls/Button.h"
#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::display {

namespace {

constexpr double DISABLED_SKIN_ALPHA = 0.5;

} // namespace

ButtonSkinBase::Metrics ButtonSkinBase::defaultMetrics() {
    return {.gap = dp(5), .padding = Padding::symmetric(dp(10), dp(5))};
}

void ButtonSkinBase::createChildren() {
    labelDisplay_ = add<Label>();
    // Metrics are read here, so a skin has to choose them before its children are created. A
    // centered label keeps to one line, any other may wrap.
    labelDisplay_->setMaxDisplayedLines(metrics.centered ? 1 : 0);
    labelDisplay_->setVerticalAlign(VerticalAlign::MIDDLE);
}

void ButtonSkinBase::setOwnIcon(ElementPtr icon) {
    // Set for a null icon as well, which leaves the skin without one whatever the button's icon
    // is.
    hasOwnIcon_ = true;
    replaceIcon(std::move(icon));
}

void ButtonSkinBase::replaceIcon(ElementPtr icon) {
    removeElement(iconDisplay_);
    iconDisplay_ = icon ? addElement(std::move(icon)) : nullptr;
}

void ButtonSkinBase::commitProperties() {
    const auto& button = hostAs<Button>();
    labelDisplay_->setText(button.label());
    if (hasOwnIcon_)
        return;
    // The cast holds because, without an own icon, the only element ever put here is the Image
    // made below. No image counts as an empty picture, so the element is replaced only when the
    // picture differs.
    const auto* image = static_cast<const Image*>(iconDisplay());
    if (button.icon() != (image ? image->source() : Picture()))
        replaceIcon(button.icon() ? make<Image>(button.icon()) : nullptr);
}

void ButtonSkinBase::commitCurrentState() {
    // Looks for a part of the state's name, so "disabledAndSelected" is dimmed too.
    setAlpha(stateContains("disabled") ? DISABLED_SKIN_ALPHA : 1);
    completeStateChange();
}

QSizeF ButtonSkinBase::iconSize() const {
    return iconDisplay_ ? iconDisplay_->preferredSize() : QSizeF(0, 0);
}

double ButtonSkinBase::usedGap() const {
    // The gap separates two parts, so an icon or a label alone gets none.
    return iconDisplay_ && !labelDisplay_->text().isEmpty() ? metrics.gap : 0;
}

QSizeF ButtonSkinBase::measure() {
    const QSizeF icon = iconSize();
    const QSizeF text = labelDisplay_->preferredSize();
    const Padding& inset = metrics.padding;
    // With paddings of 10 and 5, a gap of 5, an icon of 20 by 20 and a text of 60.4 by 16, this is
    // 105.4 by 30, rounded up to 106 by 30.
    const QSizeF content(inset.left + icon.width() + usedGap() + text.width() + inset.right,
                         inset.top + std::max(icon.height(), text.height()) + inset.bottom);
    // Whole pixels keep the edges of the background sharp.
    return QSizeF(std::ceil(content.width()), std::ceil(content.height())).expandedTo(metrics.defaultSize);
}

void ButtonSkinBase::layoutContents(double width, double height) {
    const Padding& inset = metrics.padding;
    const QRectF room = QRectF(0, 0, width, height).adjusted(inset.left, inset.top, -inset.right, -inset.bottom);
    const QSizeF icon = iconSize();
    const QSizeF text = labelDisplay_->preferredSize();
    const double textOffset = icon.width() + usedGap();
    // In a narrow button the text gives way, down to 0, while the icon keeps its size.
    const double textRoom = std::max(room.width() - textOffset, 0.0);
    const double textWidth = metrics.centered ? std::min(textRoom, text.width()) : textRoom;
    // In a room from 10 to 110, an icon of 20, a gap of 5 and a text of 60 make a row of 85, which
    // starts at 17.5.
    const double left = metrics.centered ? room.center().x() - (textOffset + textWidth) / 2 : room.left();

    const auto place = [&room](Element& part, double x, QSizeF size) {
        // Only the position is rounded, the size stays as measured.
        part.setLayoutBox({QPointF(std::round(x), std::round(room.center().y() - size.height() / 2)), size});
    };
    if (iconDisplay_)
        place(*iconDisplay_, left, icon);
    place(*labelDisplay_, left + textOffset, {textWidth, text.height()});
}

} // namespace fennick::display
