/*
 * Gives a button the two shapes that an item takes in a bar, and adds a variant with a badge for a
 * count. The alignment decides how background, padding and label are sized, with the extents taken
 * from the bars' shared look. A bar must therefore have been made, as its constructor fills in
 * that look, before an item is initialized. The badge stays outside the layout and is placed
 * afresh after each update, from the measured sizes.
 */
#include "toolkit/bars/MenuItem.h"

#include "toolkit/buttons/ShadedButtonLooks.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double PADDING_HORIZONTAL = 2;
constexpr double PADDING_VERTICAL = 4;
constexpr double VERTICAL_GAP_BETWEEN_IMAGE_AND_TEXT = 2;
constexpr double STICKER_HORIZONTAL_OFFSET = 3;
constexpr double STICKER_VERTICAL_OFFSET = 1;

} // namespace

MenuItem::MenuItem(Symbol symbol, BarAlignment alignment, QString text)
    : BitmapButton(Symbols::createAndScale(symbol, Symbols::SCALE_FACTOR_M),
                   {.labelPosition = LabelPosition::BOTTOM, .look = lookClass<MenuItemLook>()}),
      alignment_(alignment), text_(std::move(text)) {}

void MenuItem::initialize() {
    BitmapButton::initialize();
    setUpLabel(text_, "xxxsTextBold", dp(VERTICAL_GAP_BETWEEN_IMAGE_AND_TEXT));
    label()->setTextAlign(HorizontalAlign::CENTER);
    // The constructor has already stored the alignment, so setAlignment() with the same value
    // would change nothing.
    applyAlignment();
}

void MenuItem::setAlignment(BarAlignment alignment) {
    if (std::exchange(alignment_, alignment) != alignment)
        applyAlignment();
}

void MenuItem::applyAlignment() {
    if (alignment_ == BarAlignment::HORIZONTAL)
        setToHorizontal();
    else if (alignment_ == BarAlignment::VERTICAL)
        setToVertical();
}

void MenuItem::setToHorizontal() {
    contentGroup()->setVerticalAlign(VerticalAlign::MIDDLE);
    contentGroup()->setPadding(Padding::symmetric(dp(PADDING_HORIZONTAL), 0));
    background()->setMinWidth(MenuBarBase::sharedLook().verticalContentWidth);
    background()->setFullWidth();
    background()->setHeight(MenuBarBase::sharedLook().horizontalContentHeight);
    // Undoes the fixed width of the column form.
    label()->setWidth(std::nullopt);
    label()->setMaxDisplayedLines(1);
}

void MenuItem::setToVertical() {
    const double width = MenuBarBase::sharedLook().verticalContentWidth;
    contentGroup()->setVerticalAlign(VerticalAlign::TOP);
    contentGroup()->setPadding(Padding::symmetric(0, dp(PADDING_VERTICAL)));
    // Takes back the minimum of the row form, which would otherwise remain set.
    background()->setMinWidth(0);
    background()->setWidth(width);
    background()->setFullHeight();
    label()->setWidth(width);
    label()->setMaxDisplayedLines(0);
}

void MenuItem::setEnabled(bool enabled) {
    BitmapButton::setEnabled(enabled);
    const double alpha = enabled ? ButtonLook::ALPHA_ENABLED : ButtonLook::ALPHA_DISABLED;
    symbol()->setAlpha(alpha);
    label()->setAlpha(alpha);
}

void MenuItem::clicked() {
    // BitmapButton has ended the press before it calls this, so an item that is switched off loses
    // only its task.
    if (clickable_)
        BitmapButton::clicked();
}

double MenuItem::horizontalPadding() const {
    return (background()->width() - symbolSize()) / 2;
}

double MenuItem::verticalPadding() const {
    // Label, gap and pictogram count as one centred block. With a height of 52, a label of 12, a
    // gap of 2 and a pictogram of 24, 14 are left and the top edge is at 7.
    return (background()->height() - label()->height() - dp(VERTICAL_GAP_BETWEEN_IMAGE_AND_TEXT) - symbolSize()) / 2;
}

void MenuItemWithCounterSticker::initialize() {
    MenuItem::initialize();
    counterSticker_ = add<CounterSticker>(CounterSticker::minRadius(), BaseColors::WHITE, BaseColors::RED);
    counterSticker_->setIncludeInLayout(false);
    hideCounterSticker();
}

void MenuItemWithCounterSticker::updateCounterSticker(int count) {
    // For 0 the old count stays in the hidden badge.
    if (count != 0)
        counterSticker_->showCount(count);
    counterSticker_->setVisible(count != 0);
}

void MenuItemWithCounterSticker::onUpdateComplete() {
    MenuItem::onUpdateComplete();
    // A pictogram from 17 to 41 and an offset of 3 put the badge's right edge at 44; a badge 16
    // wide then starts at 28.
    const double right = horizontalPadding() + symbolSize() + dp(STICKER_HORIZONTAL_OFFSET);
    counterSticker_->setPosition(right - counterSticker_->width(), verticalPadding() - dp(STICKER_VERTICAL_OFFSET));
}

} // namespace fennick::toolkit
