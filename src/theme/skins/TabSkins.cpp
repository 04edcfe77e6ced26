/*
 * Lays out a tabbed navigator as a bar of tabs and a content group, and keeps the button of a tab
 * in step with the tab that is its data. The navigator's skin creates both parts and binds them to
 * the host. A button's skin listens to its tab and passes the enabled flag to the button, whose
 * disabled state then fades the label and the icon.
 */
#include "theme/skins/TabSkins.h"

#include "display/elements/Label.h"
#include "theme/hosts/TabbedViewNavigator.h"

namespace fennick::theme {

using namespace display;

namespace {

struct TabSizes {
    double barHeight;
    double insetTop;
    double insetBottom;
    /// A push button's unless given.
    std::optional<double> insetSides;
};

constexpr DensityTable<TabSizes> SIZES{
    {{224, 24, 24, 24}, {168, 18, 18}, {112, 12, 20}, {84, 9, 15}, {56, 6, 10, 12}, {42, 4.5, 7.5}}};
constexpr double DISABLED_CONTENT_ALPHA = 0.25;

} // namespace

TabbedViewNavigatorSkin::TabbedViewNavigatorSkin() : tabBarHeight_(forDensity(SIZES).barHeight) {}

void TabbedViewNavigatorSkin::createChildren() {
    contentGroup_ = add<Group>();
    contentGroup_->setId("contentGroup");
    tabBar_ = add<ButtonBar>();
    tabBar_->setId("tabBar");
    tabBar_->setStyleName("tabBar");
    tabBar_->setRequireSelection(true);
    hostAs<TabbedViewNavigator>().bindParts(tabBar_, contentGroup_);
}

QSizeF TabbedViewNavigatorSkin::measure() {
    const QSizeF bar = tabBar_->preferredSize();
    const QSizeF content = contentGroup_->preferredSize();
    const QSizeF larger = bar.expandedTo(content);
    // In an overlay the parts share the space. A bar of 600 by 56 and a content of 400 by 300 need
    // 600 by 300 there, otherwise 600 by 356.
    return stateContains("Overlay") ? larger : QSizeF(larger.width(), bar.height() + content.height());
}

void TabbedViewNavigatorSkin::layoutContents(double width, double height) {
    const bool atTop = style(SkinStyle::TAB_LOCATION) == TabLocation::TOP;
    if (tabBar_->includeInLayout()) {
        tabBar_->setLayoutBox({0, atTop ? 0 : height - tabBarHeight_, width, tabBarHeight_});
        tabBar_->setStyle(Style::BACKGROUND_ALPHA, 0);
    }
    // With a height of 800 and a bar of 56 the content gets 744, from 56 down if the bar is at the
    // top, else from 0. In an overlay it gets all 800.
    const double taken = stateContains("Overlay") ? 0 : tabBarHeight_;
    if (contentGroup_->includeInLayout())
        contentGroup_->setLayoutBox({0, atTop ? taken : 0, width, height - taken});
}

void TabbedViewNavigatorTabBarSkin::drawBackground(Drawing& drawing, double, double) {
    drawing.addRect(box(), chromeFill(*this));
}

TabbedViewNavigatorTabBarTabSkinBase::TabbedViewNavigatorTabBarTabSkinBase() {
    const TabSizes& sizes = forDensity(SIZES);
    // Read before the padding is replaced below, as rows without insetSides keep the push button's
    // left padding, here for both sides.
    const double side = sizes.insetSides.value_or(metrics.padding.left);
    metrics.padding = {side, sizes.insetTop, side, sizes.insetBottom};
    metrics.centered = false;
}

void TabbedViewNavigatorTabBarTabSkinBase::commitProperties() {
    ButtonBarButtonSkin::commitProperties();
    const auto tab = std::dynamic_pointer_cast<Tab>(hostAs<ButtonBarButton>().data());
    const auto formerTab = std::exchange(tab_, tab).lock();
    // Properties are committed more than once for the same tab, and a second listener must not be
    // added. A former tab that is already gone locks to null, which leaves nothing to detach from.
    if (tab == formerTab)
        return;
    if (formerTab)
        formerTab->removeEventListeners(this);
    if (tab)
        tab->addEventListener(Tab::ENABLED_CHANGED, this, &TabbedViewNavigatorTabBarTabSkinBase::followTab);
    // The event tells of later changes only, so the new tab's present flag is taken over here.
    followTab();
}

void TabbedViewNavigatorTabBarTabSkinBase::followTab() {
    if (const auto tab = tab_.lock(); tab && hostComponent())
        hostComponent()->setEnabled(tab->enabled());
}

void TabbedViewNavigatorTabBarTabSkinBase::layoutContents(double width, double height) {
    ButtonBarButtonSkin::layoutContents(width, height);
    // Set in both cases, so that the content regains its full opacity once the tab is enabled
    // again.
    const double opacity = stateContains("disabled") ? DISABLED_CONTENT_ALPHA : 1;
    labelDisplay().setAlpha(opacity);
    if (Element* icon = iconDisplay())
        icon->setAlpha(opacity);
}

} // namespace fennick::theme
