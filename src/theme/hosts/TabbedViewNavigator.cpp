/*
 * Joins a list of tabs to a button bar and a content group that the skin supplies. Tabs may be
 * added before those parts exist, because updateParts() does nothing until both are there and is
 * run again when they are bound. It copies the tabs into the bar and puts the selected content
 * into the group.
 */
#include "theme/hosts/TabbedViewNavigator.h"

#include "theme/hosts/ButtonBar.h"

namespace fennick::theme {

using namespace display;

void Tab::setEnabled(bool enabled) {
    if (enabled == this->enabled())
        return;
    // The base class takes the new value first, so listeners already see it.
    Group::setEnabled(enabled);
    dispatchEvent(ENABLED_CHANGED);
}

void TabbedViewNavigator::bindParts(const std::shared_ptr<ButtonBar>& tabBar,
                                    const std::shared_ptr<Group>& contentGroup) {
    tabBar_ = tabBar;
    contentGroup_ = contentGroup;
    // The listener holds a plain pointer, since a shared one stored in the bar's own listener
    // would keep the bar alive.
    tabBar->addEventListener(ControlEvent::CHANGE, this, [this, bar = tabBar.get()] {
        setSelectedIndex(bar->selectedIndex());
        dispatchEvent(ControlEvent::CHANGE);
    });
    updateParts();
}

std::shared_ptr<Tab> TabbedViewNavigator::addTab(const QString& label, const Picture& icon) {
    const auto content = make<Tab>();
    content->setFullSize();
    tabs_.push_back({label, icon, content});
    updateParts();
    return content;
}

void TabbedViewNavigator::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(tabs_))
        return;
    selectedIndex_ = index;
    updateParts();
}

void TabbedViewNavigator::updateParts() {
    const auto bar = tabBar_.lock();
    const auto group = contentGroup_.lock();
    if (!bar || !group || tabs_.empty())
        return;
    std::vector<BarItem> items;
    for (const auto& [label, icon, content] : tabs_)
        items.push_back({label, icon, content});
    bar->setItems(std::move(items));
    bar->setSelectedIndex(selectedIndex_);

    // Content that is already shown stays attached when only the bar needs refreshing.
    if (const auto& shown = tabs_[selectedIndex_].content; shown->parent() != group.get()) {
        group->removeAllElements();
        group->addElement(shown);
    }
}

std::string_view TabbedViewNavigator::skinState() const {
    // A square counts as portrait.
    if (width() > height())
        return overlayControls_ ? "landscapeAndOverlay" : "landscape";
    return overlayControls_ ? "portraitAndOverlay" : "portrait";
}

} // namespace fennick::theme
