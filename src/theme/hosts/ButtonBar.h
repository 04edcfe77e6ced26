#pragma once

// A row of toggle buttons, one for each item, of which at most one is selected. A choice by the user sends
// ControlEvent::CHANGE.

#include "display/controls/Button.h"

namespace fennick::theme {

struct BarItem {
    QString label;
    display::Picture icon;
    /// What the button stands for.
    std::shared_ptr<Object> data;
};

class ButtonBarButton : public display::ToggleButton {
public:
    [[nodiscard]] const std::shared_ptr<Object>& data() const { return data_; }
    void setData(const std::shared_ptr<Object>& data) { changeProperty(data_, data); }

    [[nodiscard]] std::string_view styleKind() const override { return "ButtonBarButton"; }

protected:
    void onReleased() override;

private:
    std::shared_ptr<Object> data_;
};

class ButtonBar : public display::SkinnableComponent {
public:
    using ButtonFactory = std::function<std::shared_ptr<ButtonBarButton>()>;

    /// What the skin hands to its bar in createChildren(). The middle button stands in for a missing first or last.
    struct Parts {
        ButtonFactory firstButton;
        ButtonFactory middleButton;
        ButtonFactory lastButton;
        std::weak_ptr<Group> dataGroup;
    };

    void bindParts(Parts parts);
    void setItems(std::vector<BarItem> items);
    /// Null if there is no such button.
    [[nodiscard]] ButtonBarButton* buttonAt(int index) const;

    /// -1 is none.
    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    /// Otherwise a click on the selected button leaves none selected.
    void setRequireSelection(bool required);

    [[nodiscard]] std::string_view styleKind() const override { return "ButtonBar"; }

private:
    friend class ButtonBarButton;

    [[nodiscard]] int numItems() const { return static_cast<int>(items_.size()); }
    void createButtons();
    void updateButtons();
    void onButtonClicked(const ButtonBarButton& button);

    Parts parts_;
    std::vector<BarItem> items_;
    std::vector<std::shared_ptr<ButtonBarButton>> buttons_;
    int selectedIndex_ = -1;
    bool requireSelection_ = false;
};

} // namespace fennick::theme
