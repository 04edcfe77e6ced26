/*
 * Builds one row per text and keeps the selected index and the rows' highlights together. Only a
 * click that changes the selection sends an event; setting the index from code is silent.
 */
#include "theme/hosts/List.h"

namespace fennick::theme {

void List::bindParts(Parts parts) {
    parts_ = std::move(parts);
    createRows();
}

void List::setItems(const QStringList& items) {
    items_ = items;
    createRows();
}

void List::createRows() {
    rows_.clear();
    if (const auto group = parts_.dataGroup.lock()) {
        group->removeAllElements();
        for (int index = 0; index < items_.size(); ++index) {
            const auto& row = rows_.emplace_back(group->addElement(parts_.createRow()));
            row->setText(items_[index]);
            row->addEventListener(display::PointerEvent::CLICK, this, [this, index] { selectByUser(index); });
        }
    }
    // New rows do not know the selection yet; an index beyond the new items becomes -1.
    setSelectedIndex(selectedIndex_);
}

void List::setSelectedIndex(int index) {
    selectedIndex_ = index >= 0 && index < items_.size() ? index : -1;
    for (int row = 0; row < std::ssize(rows_); ++row)
        rows_[row]->setSelected(row == selectedIndex_);
}

void List::selectByUser(int index) {
    if (index == selectedIndex_)
        return;
    setSelectedIndex(index);
    dispatchEvent(display::ControlEvent::CHANGE);
}

void MobileGrid::sortByUser(int column) {
    // Sorted by column 2 ascending, a request for column 2 gives descending, and the next one
    // ascending again.
    setSort({column, column == sort_.column && !sort_.descending});
    dispatchEvent(SORT_CHANGE);
}

} // namespace fennick::theme
