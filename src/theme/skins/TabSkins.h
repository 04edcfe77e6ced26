#pragma once

// The looks of the tabbed navigator, of its bar and of the bar's buttons.

#include "theme/skins/ButtonBarSkins.h"

namespace fennick::theme {

class Tab;

/// The bar at the edge that TAB_LOCATION names, and the content beside it or, in an overlay state, under it.
class TabbedViewNavigatorSkin : public display::SkinBase {
public:
    TabbedViewNavigatorSkin();

    [[nodiscard]] display::Group& contentGroup() const { return *contentGroup_; }
    [[nodiscard]] ButtonBar& tabBar() const { return *tabBar_; }

protected:
    void createChildren() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;

private:
    double tabBarHeight_;
    std::shared_ptr<Group> contentGroup_;
    std::shared_ptr<ButtonBar> tabBar_;
};

class TabbedViewNavigatorTabBarSkin : public ButtonBarSkin {
protected:
    [[nodiscard]] ButtonBar::ButtonFactory buttonFactory() const override { return buttonsOfStyle("tab"); }
    void drawBackground(display::Drawing& drawing, double width, double height) override;
};

/// A tab's button without a background. It is enabled as long as the tab that is its data.
class TabbedViewNavigatorTabBarTabSkinBase : public ButtonBarButtonSkin {
public:
    TabbedViewNavigatorTabBarTabSkinBase();

protected:
    void commitProperties() override;
    void commitCurrentState() override { completeStateChange(); }
    void layoutContents(double width, double height) override;
    void drawBackground(display::Drawing&, double, double) override {}

private:
    void followTab();

    std::weak_ptr<Tab> tab_;
};

/// A tab's button with one fill for each state.
class TabbedViewNavigatorButtonSkin : public TabbedViewNavigatorTabBarTabSkinBase {
protected:
    void drawBackground(display::Drawing& drawing, double, double) override { drawStateFill(drawing); }
};

} // namespace fennick::theme
