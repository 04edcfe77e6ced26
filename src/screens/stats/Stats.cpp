/*
 * Builds the offline and the online page together, once, and from then on switches between them by
 * visibility. Both pages come from one helper, which sets figures and streaks beside a rating
 * panel. If the offline panel's refill needs a video, the tabs are disabled under a busy indicator
 * until onVideoLoaded() reverses both.
 */
#include "screens/stats/Stats.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "screens/results/OfflineBooking.h"
#include "screens/stats/StatsRows.h"
#include "screens/stats/StatsTabs.h"
#include "screens/stats/progress/PlayersRating.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/layout/Boxes.h"
#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::screens {

using namespace display;
using accounts::Score;
using toolkit::BoxRow;
using toolkit::Page;

namespace {

std::shared_ptr<BoxRow> createTabContent(const Score& score, const ElementPtr& figures,
                                         const std::shared_ptr<PlayersRating>& rating) {
    auto row = make<BoxRow>();
    const auto stack = row->addStack();
    stack->addElement(figures)->setFullHeight();
    stack->add<Streaks>(score);
    // One total is passed, so the recent one defaults to 0: no second level is created, and the
    // panel has no change to play.
    row->addBox(rating, BoxRow::Width::NATURAL)->initializeContent(score.totalPoints());
    return row;
}

} // namespace

Stats::Stats() : Screen({.title = textId("Stats"), .hasAdBanner = true, .shadedBackground = true}) {}

void Stats::createContent() {
    tabBar_ = OfflineAndOnlineGameTabBar::addTo(topBar());
    tabBar_->addEventListener(toolkit::TabBar::ITEM_CLICK, this, &Stats::showSelectedTab);

    const Score& offline = currentOfflineScore();
    const Score& online = accounts::Authentication::userAccount().onlineScore;
    const auto page = Page::addTo(content());
    // Kept in a field for onVideoLoaded(). It may be a plain PlayersRating, whose
    // enableOrDisableRefill() does nothing, so that method needs no check of the edition.
    offlineRating_ = OfflinePlayersRating::newInstance();
    offlineContent_ = page->addElement(createTabContent(offline, make<NumPlayersTabsControl>(offline), offlineRating_));
    onlineContent_ = page->addElement(createTabContent(online, make<StatsGroup>(online, 0), make<PlayersRating>()));
    // Needs the tab bar and both pages in place, since it dereferences them; it hides one page
    // before the first click.
    showSelectedTab();

    if (OfflinePlayersRating::videoRequired())
        loadVideo();
}

void Stats::showSelectedTab() {
    const auto& selected = tabBar_->scoreType() == Score::ONLINE ? onlineContent_ : offlineContent_;
    for (const auto& tab : {offlineContent_, onlineContent_})
        toolkit::setShown(*tab, tab == selected);
    contentContainer().scrollToTheTop();
}

void Stats::loadVideo() {
    tabBar_->setEnablingOfItems(false);
    showBusyIndicator();
    toolkit::VideoAdHandler::instance().preload({this, &Stats::onVideoLoaded});
}

void Stats::onVideoLoaded() {
    offlineRating_->enableOrDisableRefill();
    tabBar_->setEnablingOfItems(true);
    hideBusyIndicator();
}

} // namespace fennick::screens
