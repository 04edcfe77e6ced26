/*
 * Keeps a group's buttons to one selection at most. Each button enters itself in the group's list
 * of raw pointers and leaves it on destruction. Selecting from code passes through the group's
 * select(), which sets all buttons; a selection by the user also makes the group send CHANGE.
 */
#include "display/controls/RadioButton.h"

namespace fennick::display {

RadioButton* RadioButtonGroup::radioButtonAt(int index) const {
    return index >= 0 && index < numRadioButtons() ? buttons_[index] : nullptr;
}

int RadioButtonGroup::selectedIndex() const {
    const auto found = std::ranges::find_if(buttons_, &RadioButton::selected);
    return found == buttons_.end() ? -1 : static_cast<int>(found - buttons_.begin());
}

QVariant RadioButtonGroup::selectedValue() const {
    const RadioButton* selected = selection();
    return selected ? selected->value() : QVariant();
}

void RadioButtonGroup::setSelectedIndex(int index) {
    select(radioButtonAt(index));
}

void RadioButtonGroup::setSelectedValue(const QVariant& value) {
    // Of several buttons with an equal value the first wins.
    const auto found = std::ranges::find(buttons_, value, &RadioButton::value);
    select(found == buttons_.end() ? nullptr : *found);
}

void RadioButtonGroup::select(const RadioButton* chosen) {
    // The qualified call passes by RadioButton::setSelected(), which would call select() again
    // without end.
    for (RadioButton* button : buttons_)
        button->ToggleButton::setSelected(button == chosen);
}

RadioButton::RadioButton(QString label, std::shared_ptr<RadioButtonGroup> group, QVariant value)
    : ToggleButton(std::move(label)), group_(std::move(group)), value_(std::move(value)) {
    if (group_)
        group_->buttons_.push_back(this);
}

RadioButton::~RadioButton() {
    if (group_)
        std::erase(group_->buttons_, this);
}

void RadioButton::setSelected(bool selected) {
    if (selected && group_)
        group_->select(this);
    else
        ToggleButton::setSelected(selected);
}

void RadioButton::selectByUser(bool selected) {
    // Pressing the selected button again sends nothing; without this the group would report a
    // change.
    if (selected == this->selected())
        return;
    ToggleButton::selectByUser(selected);
    if (group_)
        group_->dispatchEvent(ControlEvent::CHANGE);
}

} // namespace fennick::display
