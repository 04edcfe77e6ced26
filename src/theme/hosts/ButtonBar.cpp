/*
 * Keeps a row of toggle buttons in step with a list of items and one selected index. The skin
 * supplies the factories and the group, from which the buttons are built; every change of
 * selection then rewrites them from the items. Clicks come back from the button through its
 * ancestor bar.
 */
#include "theme/hosts/ButtonBar.h"

namespace fennick::theme {

void ButtonBarButton::onReleased() {
    if (auto* bar = ancestor<ButtonBar>())
        bar->onButtonClicked(*this);
}

void ButtonBar::bindParts(Parts parts) {
    parts_ = std::move(parts);
    createButtons();
    updateButtons();
}

void ButtonBar::setItems(std::vector<BarItem> items) {
    items_ = std::move(items);
    // With an equal count the buttons are kept, and the call below gives them their new contents.
    if (items_.size() != buttons_.size())
        createButtons();
    setSelectedIndex(selectedIndex_);
}

ButtonBarButton* ButtonBar::buttonAt(int index) const {
    return index >= 0 && index < std::ssize(buttons_) ? buttons_[index].get() : nullptr;
}

void ButtonBar::setSelectedIndex(int index) {
    // With three items, index 5 becomes 0 if a selection is required and -1 if not.
    const int fallback = requireSelection_ && !items_.empty() ? 0 : -1;
    selectedIndex_ = index >= 0 && index < numItems() ? index : fallback;
    updateButtons();
}

void ButtonBar::setRequireSelection(bool required) {
    requireSelection_ = required;
    setSelectedIndex(selectedIndex_);
}

void ButtonBar::createButtons() {
    buttons_.clear();
    const auto group = parts_.dataGroup.lock();
    if (!group)
        return;
    group->removeAllElements();
    for (int index = 0; index < numItems(); ++index) {
        // A single item counts as the first, not the last.
        const ButtonFactory& ofPlace = index == 0                ? parts_.firstButton
                                       : index == numItems() - 1 ? parts_.lastButton
                                                                 : parts_.middleButton;
        buttons_.push_back(group->addElement(ofPlace ? ofPlace() : parts_.middleButton()));
    }
}

void ButtonBar::updateButtons() {
    for (int index = 0; ButtonBarButton* button = buttonAt(index); ++index) {
        button->setLabel(items_[index].label);
        button->setIcon(items_[index].icon);
        button->setData(items_[index].data);
        button->setSelected(index == selectedIndex_);
    }
}

void ButtonBar::onButtonClicked(const ButtonBarButton& button) {
    // The button still has its state from before the click here, as updateButtons() sets the new
    // one.
    if (button.selected() && requireSelection_)
        return;
    setSelectedIndex(button.selected() ? -1 : parts_.dataGroup.lock()->indexOf(&button));
    dispatchEvent(display::ControlEvent::CHANGE);
}

} // namespace fennick::theme
