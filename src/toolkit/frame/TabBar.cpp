#include "toolkit/frame/TabBar.h"

namespace fennick::toolkit {

TabBar::TabBar(Rgb color, Rgb colorSelected, bool darkMode)
    : HGroup({.gap = 0, .verticalAlign = display::VerticalAlign::MIDDLE}), colors_{color, colorSelected, darkMode} {
    setFullWidth();
}

TabItem& TabBar::addItem(const QString& text, Symbol symbol, double scaleFactor, LabelPosition labelPosition) {
    const int index = static_cast<int>(items_.size());
    const auto item = add<TabItem>(text, symbol, scaleFactor, colors_, labelPosition);
    item->taskClick = {this, [this, index] { onItemClick(index); }};
    items_.push_back(item);
    item->setFullHeight();
    setSizeOfItems();
    if (index == 0)
        setSelectedIndex(0);
    return *item;
}

void TabBar::setSizeOfItems() {
    for (const auto& item : items_)
        item->setPercentWidth(100.0 / static_cast<double>(items_.size()));
}

void TabBar::setSelectedIndex(int index) {
    selectedIndex_ = index;
    updateItems();
}

void TabBar::updateItems() {
    for (int index = 0; index < std::ssize(items_); ++index)
        getItemAt(index).update(index == selectedIndex_);
}

void TabBar::setLookOfItems(Rgb backgroundColor, const QString& labelStyleName) {
    for (const auto& item : items_)
        item->setButtonLook(backgroundColor, labelStyleName);
}

void TabBar::setEnablingOfItems(bool enabled) {
    for (const auto& item : items_)
        item->setEnabled(enabled);
}

void TabBar::onItemClick(int index) {
    if (index == selectedIndex_)
        return;
    setSelectedIndex(index);
    dispatchEvent(ITEM_CLICK);
}

} // namespace fennick::toolkit
