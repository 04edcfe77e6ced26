/*
 * Shows a row of moving circles above a text and keeps a process-wide record of the latest
 * indicator and its container. Adding one first removes the one before, then records the new one
 * and appends it. The record holds weak pointers, so it keeps neither of them alive.
 */
#include "toolkit/animations/BusyIndicatorGroup.h"

#include "foundation/appearance/BaseColors.h"
#include "foundation/localization/Localization.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

constexpr double SYMBOL_SCALE_FACTOR = 4;

struct CurrentIndicator {
    std::weak_ptr<BusyIndicatorGroup> instance;
    std::weak_ptr<Group> container;
};

} // namespace

std::shared_ptr<BusyIndicatorGroup> BusyIndicatorGroup::addTo(Group& container, bool darkMode) {
    // This must come before the record is overwritten, since remove() finds the old indicator
    // through it.
    remove();
    auto indicator = make<BusyIndicatorGroup>();
    if (darkMode)
        indicator->switchToDarkMode();
    processWide<CurrentIndicator>() = {indicator, weak(&container)};
    return container.addElement(indicator);
}

std::shared_ptr<BusyIndicatorGroup> BusyIndicatorGroup::addToContainer() {
    // remove() leaves the record as it is, so the container is still known after the indicator has
    // gone. The new indicator starts in the default mode, even if the last one was dark.
    return container() ? addTo(*container()) : nullptr;
}

std::shared_ptr<BusyIndicatorGroup> BusyIndicatorGroup::remove() {
    if (!addedToStage())
        return nullptr;
    // Owning the indicator here keeps it alive when its parent lets go of it, so that it can be
    // returned.
    auto indicator = shared(instance());
    indicator->symbol_->stop();
    indicator->removeFromParent();
    return indicator;
}

Group* BusyIndicatorGroup::container() {
    return processWide<CurrentIndicator>().container.lock().get();
}

BusyIndicatorGroup* BusyIndicatorGroup::instance() {
    return processWide<CurrentIndicator>().instance.lock().get();
}

bool BusyIndicatorGroup::addedToStage() {
    const auto* indicator = instance();
    return indicator && indicator->parent();
}

void BusyIndicatorGroup::initialize() {
    setFullSize();
    setColumnLayout({.gap = 0, .horizontalAlign = HorizontalAlign::CENTER, .verticalAlign = VerticalAlign::MIDDLE});
    symbol_ = add<CirclesInRow>();
    symbol_->start(SYMBOL_SCALE_FACTOR);
    label_ = add<Label>(QString(), "mTextNormal", BaseColors::BLACK);
    setDefaultText();
}

void BusyIndicatorGroup::setDefaultText() {
    label_->setText(translate("Please wait..."));
}

void BusyIndicatorGroup::switchToDarkMode() {
    symbol_->switchToDarkMode();
    setTextColor(BaseColors::WHITE);
}

void BusyIndicatorGroup::switchToDefaultMode() {
    symbol_->switchToDefaultMode();
    setTextColor(BaseColors::BLACK);
}

} // namespace fennick::toolkit
