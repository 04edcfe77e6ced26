#pragma once

// Radio buttons, of which at most one in a group is selected. A button that the user selects sends
// ControlEvent::CHANGE, and so does its group.
//
//     auto speeds = make<RadioButtonGroup>();
//     column->add<RadioButton>(translate("Slow animation"), speeds);
//     speeds->addEventListener(ControlEvent::CHANGE, this, &Screen::storeSpeed);

#include "display/controls/Button.h"

#include <QVariant>

namespace fennick::display {

class RadioButton;

/// Its buttons keep it alive. They are numbered in the order in which they were made.
class RadioButtonGroup : public EventDispatcher {
public:
    [[nodiscard]] int numRadioButtons() const { return static_cast<int>(buttons_.size()); }
    /// Null if there is no such button.
    [[nodiscard]] RadioButton* radioButtonAt(int index) const;

    /// Null, -1 and an invalid value while no button is selected.
    [[nodiscard]] RadioButton* selection() const { return radioButtonAt(selectedIndex()); }
    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] QVariant selectedValue() const;

    /// Both select none if there is no such button.
    void setSelectedIndex(int index);
    void setSelectedValue(const QVariant& value);

private:
    friend class RadioButton;

    void select(const RadioButton* chosen);

    std::vector<RadioButton*> buttons_;
};

class RadioButton : public ToggleButton {
public:
    explicit RadioButton(QString label = {}, std::shared_ptr<RadioButtonGroup> group = {}, QVariant value = {});
    ~RadioButton() override;

    [[nodiscard]] RadioButtonGroup* group() const { return group_.get(); }
    [[nodiscard]] const QVariant& value() const { return value_; }

    void setSelected(bool selected) override;

    [[nodiscard]] std::string_view styleKind() const override { return "RadioButton"; }

protected:
    void onReleased() override { selectByUser(true); }
    void selectByUser(bool selected) override;

private:
    std::shared_ptr<RadioButtonGroup> group_;
    QVariant value_;
};

} // namespace fennick::display
