/*
 * Shows a ranking chosen by a tab for the kind of game and a switch for the period. Each change of
 * either goes through requestSelection(), which discards the table and loads anew, while a click
 * in the paginator goes through requestPage() and runs the same request again. The shared RankSet
 * carries the wanted page to the request and the result back to showReply(), which builds a table
 * from a copy of it.
 */
#include "screens/stats/standings/Rankings.h"

#include "accounts/Authentication.h"
#include "accounts/routes/AccountRequests.h"
#include "display/controls/Scroller.h"
#include "foundation/localization/Localization.h"
#include "screens/stats/StatsTabs.h"
#include "screens/stats/standings/RankingTable.h"
#include "toolkit/animations/BusyIndicatorGroup.h"
#include "toolkit/buttons/ButtonGroup.h"
#include "toolkit/layout/Boxes.h"

namespace fennick::screens {

using namespace toolkit;
using accounts::RankingType;
using accounts::RankSet;

namespace {

constexpr double VERTICAL_GAP = 16; // dp

} // namespace

Rankings::Rankings() : Screen({.title = textId("Ranking"), .hasAdBanner = true, .shadedBackground = true}) {}

void Rankings::createContent() {
    tabBar_ = OfflineAndOnlineGameTabBar::addTo(topBar());
    tabBar_->addEventListener(TabBar::ITEM_CLICK, this, &Rankings::requestSelection);

    page_ = Page::addTo(content());
    page_->setFullHeight();
    page_->setGap(dp(VERTICAL_GAP));
    period_ = page_->add<OverallAndMonthlyButtonGroup>();
    period_->create();
    period_->setFullWidth();
    for (const auto& segment : period_->elements())
        segment->setFullWidth();
    period_->setFilters({rankingShadow()});
    period_->addEventListener(ButtonGroup::ITEM_CLICK, this, &Rankings::requestSelection);

    // Loads the initial selection. It comes last because it reads both the tab bar and the switch.
    requestSelection();
}

RankingType Rankings::rankingType() const {
    const bool monthly = period_->selectedIndex() == OverallAndMonthlyButtonGroup::MONTHLY_INDEX;
    return monthly ? RankingType::MONTHLY : RankingType::OVERALL;
}

void Rankings::requestSelection() {
    cancelRequest();
    // table_ is emptied along with the removal, so a resize during loading finds no table and
    // returns at once.
    page_->removeElement(std::exchange(table_, nullptr));
    // Tabs and switch stay locked until showReply() enables them, which keeps a second selection
    // from overlapping with the first.
    setControlsEnabled(false);
    if (!accounts::Authentication::successfullySignedOn())
        return;

    BusyIndicatorGroup::addTo(*page_);
    // A fresh set for the selected tab, so that neither the page number nor the rows of the
    // previous selection carry over.
    RankSet::setInstance(std::make_shared<RankSet>(tabBar_->scoreType()));
    request_ = make<accounts::RankingGetRequest>(tabBar_->scoreType(), rankingType());
    request_->taskComplete = {this, &Rankings::showReply};
    request_->taskAbort = {this, &Rankings::showFailure};
    request_->start();
}

void Rankings::requestPage(std::uint32_t page) {
    // Relies on the set and the request from requestSelection(). The old table stays on screen
    // until the reply replaces it.
    RankSet::instance()->paginator.requestedPage = page;
    request_->start();
}

void Rankings::cancelRequest() {
    if (request_)
        request_->cancel();
}

void Rankings::showReply() {
    BusyIndicatorGroup::removeAndDeallocate();
    // After a click on a page the previous table is still there, whereas after a new selection it
    // is already gone.
    page_->removeElement(table_);
    // The table copies the set, so a later request cannot change the rows it rebuilds itself from.
    table_ = page_->add<RankingTable>(*RankSet::instance(), rankingType());
    table_->taskClickPage = {this, &Rankings::requestPage};
    setControlsEnabled(true);
    scrollToVisibleRow();
}

void Rankings::showFailure() {
    BusyIndicatorGroup::removeAndDeallocate();
    setControlsEnabled(false);
}

void Rankings::setControlsEnabled(bool enabled) {
    tabBar_->setEnablingOfItems(enabled);
    period_->setEnablingOfItems(enabled);
}

void Rankings::scrollToVisibleRow() {
    // From the top, so that a new page shows its header wherever the last one was left.
    contentContainer().scrollToTheTop();
    // The row is null for an empty page, which then stays at the top.
    if (const auto* row = table_->visibleRow())
        scroller().ensureElementIsVisible(*row);
}

void Rankings::onResize() {
    if (!table_)
        return;
    // The table rebuilds itself only after a turn, but the row is brought into view after any
    // resize, as the visible height may have changed.
    table_->followOrientation();
    scrollToVisibleRow();
}

} // namespace fennick::screens
