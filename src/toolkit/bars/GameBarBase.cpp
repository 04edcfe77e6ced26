/*
 * Forms the menu bar of the game table from MenuBarBase, with fixed content sizes and with LEFT
 * and TOP as its two edges. initialize() settles the form first and adds the items last. From then
 * on a new alignment goes to the bar and then to each item, while clicks are switched item by
 * item.
 */
#include "toolkit/bars/GameBarBase.h"

namespace fennick::toolkit {

namespace {

// In dp
constexpr double HORIZONTAL_CONTENT_HEIGHT = 52;
constexpr double VERTICAL_CONTENT_WIDTH = 58;
constexpr double GAP_BETWEEN_BUTTONS = 4;

} // namespace

GameBarBase::GameBarBase(Rgb backgroundColor)
    : MenuBarBase({.horizontalContentHeight = dp(HORIZONTAL_CONTENT_HEIGHT),
                   .verticalContentWidth = dp(VERTICAL_CONTENT_WIDTH),
                   .backgroundColor = backgroundColor}) {}

// Reads the constant instead of the shared look, so the content part holds even before a bar
// exists.
double GameBarBase::maxHorizontalTotalHeight() {
    return dp(HORIZONTAL_CONTENT_HEIGHT) + edgeSize();
}

double GameBarBase::maxVerticalTotalWidth() {
    return dp(VERTICAL_CONTENT_WIDTH) + edgeSize();
}

void GameBarBase::initialize() {
    MenuBarBase::initialize();
    setRowLayout({.gap = dp(GAP_BETWEEN_BUTTONS)});
    setLayout(alignmentDependingOnAspectRatio(), BarFixing::LEFT, BarFixing::TOP);
    createAndAddItems();
}

void GameBarBase::createAndAddItems() {
    // Ends a press still held on some button, without its click.
    BitmapButton::clearMouseDown();
}

void GameBarBase::setAlignment(BarAlignment alignment) {
    MenuBarBase::setAlignment(alignment);
    forEachItem([=](MenuItem& item) { item.setAlignment(alignment); });
}

MenuItem* GameBarBase::getMenuItemAt(int index) const {
    return elementAt<MenuItem>(index).get();
}

void GameBarBase::setEnablingAt(int index, bool enabled) {
    if (MenuItem* item = getMenuItemAt(index))
        item->setEnabled(enabled);
}

void GameBarBase::addEventListeners() {
    forEachItem([](MenuItem& item) { item.setClickable(true); });
}

void GameBarBase::removeEventListeners() {
    forEachItem([](MenuItem& item) { item.setClickable(false); });
}

void GameBarBase::forEachItem(const std::function<void(MenuItem&)>& action) {
    // The pointer is used untested: the bar must hold MenuItems only.
    for (int index = 0; index < numElements(); ++index)
        action(*getMenuItemAt(index));
}

} // namespace fennick::toolkit
