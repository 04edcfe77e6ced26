#pragma once

// A row of tabs of which one is selected.
//
//     auto tabs = make<TabBar>(BaseColors::GREY, BaseColors::lightColor());
//     tabs->addItem(translate("All in all"), Symbols::OVERALL, Symbols::SCALE_FACTOR_S);
//     tabs->addItem(...);
//     tabs->setLookOfItems(BaseColors::WHITE, "mTextBold");
//     tabs->addEventListener(TabBar::ITEM_CLICK, this, &Stats::showSelectedTab);

#include "toolkit/frame/TabItem.h"

namespace fennick::toolkit {

class TabBar : public display::HGroup {
public:
    /// A click has changed the selection.
    static constexpr EventType<> ITEM_CLICK{"itemClick"};
    static constexpr int UNSELECTED_INDEX = -1;

    /// The colours of the tabs at rest and of the selected one. Dark mode suits a dark ground.
    TabBar(Rgb color, Rgb colorSelected, bool darkMode = false);

    /// Appends a tab and shares the width equally. The first tab starts selected.
    /// A tab whose content group is disabled stays inert, whatever setEnablingOfItems() says.
    TabItem& addItem(const QString& text, Symbol symbol, double scaleFactor,
                     LabelPosition labelPosition = LabelPosition::RIGHT);
    [[nodiscard]] const std::vector<std::shared_ptr<TabItem>>& items() const { return items_; }
    [[nodiscard]] TabItem& getItemAt(int index) const { return *items_.at(index); }

    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }
    /// Sends no event.
    void setSelectedIndex(int index);

    void setLookOfItems(Rgb backgroundColor, const QString& labelStyleName);
    void setEnablingOfItems(bool enabled);

    /// For a subclass whose tabs depend on the orientation. It runs whenever the bar's size has changed.
    virtual void resizeItems() {}

protected:
    void onResize() override { resizeItems(); }

private:
    void setSizeOfItems();
    void updateItems();
    void onItemClick(int index);

    TabColors colors_;
    std::vector<std::shared_ptr<TabItem>> items_;
    int selectedIndex_ = UNSELECTED_INDEX;
};

} // namespace fennick::toolkit
