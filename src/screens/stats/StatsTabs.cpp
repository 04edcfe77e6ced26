/*
 * Provides two tab bars and a box that shows the figures for the chosen number of players. In both
 * bars the index of a tab tells what it stands for, so the order in which tabs are added matters:
 * scoreType() compares the index with a constant, and the box looks it up in the table from which
 * its tabs were made. A click replaces the details in the box, while resizeItems() adapts the tabs
 * to the stage.
 */
#include "screens/stats/StatsTabs.h"

#include "accounts/Authentication.h"
#include "display/stage/AspectRatio.h"
#include "foundation/localization/Localization.h"
#include "screens/stats/StatsRows.h"
#include "toolkit/frame/TopBar.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using accounts::Score;
using foundation::BaseColors;

namespace {

// In dp
constexpr double SIDE_PADDING = 16;
constexpr double MAX_TAB_WIDTH = 424;
constexpr double SYMBOL_GAP = 8;
constexpr double MIN_GAP_BETWEEN_LABELS = 8;
constexpr double TAB_TOP_PADDING = 8;

// The index of the second addItem() call in addTo(); swapping those calls would exchange the two
// scores.
constexpr int ONLINE_TAB = 1;

struct NumPlayersTab {
    int slot;
    Symbol symbol;
    /// The pictograms grow with the number of players.
    double percentInPortrait;
};

// The position here is also the tab's index in the bar, for widths as well as slots. The portrait
// shares add up to the full width: 22 + 24 + 26 + 28 = 100.
constexpr std::array<NumPlayersTab, 4> NUM_PLAYERS_TABS{{
    {Score::INDEX_OVERALL, Symbols::OVERALL, 22},
    {Score::slotOfPlayers(2), Symbols::PLAYERS_2, 24},
    {Score::slotOfPlayers(3), Symbols::PLAYERS_3, 26},
    {Score::slotOfPlayers(4), Symbols::PLAYERS_4, 28},
}};

QString captionOf(int slot) {
    if (slot == Score::INDEX_OVERALL)
        return translate("All in all");
    return QString::number(Score::playersOfSlot(slot)) + u' ' + translate("players");
}

} // namespace

std::shared_ptr<OfflineAndOnlineGameTabBar> OfflineAndOnlineGameTabBar::addTo(TopBar& topBar) {
    auto bar = make<OfflineAndOnlineGameTabBar>();
    bar->addItem(translate("Offline game"), Symbols::ROBOT, Symbols::SCALE_FACTOR_XXS);
    TabItem& online = bar->addItem(translate("Online game"), Symbols::ONLINE, Symbols::SCALE_FACTOR_XXS);
    online.contentGroup().setEnabled(accounts::Authentication::successfullySignedOn());
    bar->setLookOfItems(topBar.backgroundColor(), "sTextTopBar");
    topBar.addTabBar(bar);
    return bar;
}

OfflineAndOnlineGameTabBar::OfflineAndOnlineGameTabBar() : TabBar(BaseColors::paleColor(), BaseColors::WHITE, true) {
    setPadding(Padding::symmetric(dp(SIDE_PADDING), 0));
    setHorizontalAlign(HorizontalAlign::CENTER);
}

accounts::ScoreType OfflineAndOnlineGameTabBar::scoreType() const {
    return selectedIndex() == ONLINE_TAB ? Score::ONLINE : Score::OFFLINE;
}

void OfflineAndOnlineGameTabBar::resizeItems() {
    const bool withSymbol = AspectRatio::landscape();
    // In portrait the gap and the symbol width are 0, so the tab line is as wide as the label. In
    // landscape it spans symbol, gap and label.
    const double gap = withSymbol ? dp(SYMBOL_GAP) : 0;
    const double symbolWidth = withSymbol ? Symbols::SCALE_FACTOR_XXS.regularSize() : 0;
    for (const auto& item : items()) {
        item->setMaxWidth(dp(MAX_TAB_WIDTH));
        item->toggleBetweenAllAndLabel();
        item->button().contentGroup()->setGap(gap);
        item->tabLine().setWidth(symbolWidth + gap + item->labelWidth());
    }
}

NumPlayersTabBar::NumPlayersTabBar() : TabBar(BaseColors::GREY, BaseColors::lightColor()) {}

void NumPlayersTabBar::initialize() {
    for (const NumPlayersTab& tab : NUM_PLAYERS_TABS) {
        Group& content = *addItem(captionOf(tab.slot), tab.symbol, Symbols::SCALE_FACTOR_S).button().contentGroup();
        content.setGap(0);
        content.setPaddingTop(dp(TAB_TOP_PADDING));
    }
    setLookOfItems(BaseColors::WHITE, "mTextBold");
    resizeItems();
}

void NumPlayersTabBar::resizeItems() {
    const auto fits = [this](const auto& item) {
        // The measure is a quarter of the bar, even in portrait, where the shares differ. On a bar
        // of 400 dp a label may be up to 100 - 8 = 92 dp wide.
        return item->labelWidth() + dp(MIN_GAP_BETWEEN_LABELS) <= width() / NUM_PLAYERS_TABS.size();
    };
    // Decided for the whole bar: a single label that is too wide turns all the tabs into symbols.
    const bool labelsFit = std::ranges::all_of(items(), fits);
    for (std::size_t index = 0; index < items().size(); ++index) {
        TabItem& item = *items()[index];
        item.setPercentWidth(AspectRatio::landscape() ? 100.0 / NUM_PLAYERS_TABS.size()
                                                      : NUM_PLAYERS_TABS[index].percentInPortrait);
        if (labelsFit)
            item.toggleBetweenLabelAndSymbol();
        else
            item.showOnlyTheSymbol();
    }
}

void NumPlayersTabsControl::initialize() {
    // The tabs lie inside the border, and follow its corners.
    setPadding(Padding::all(border().strokeWeight()));
    // The inner corner runs parallel to the outer one if its radius is smaller by the stroke: a
    // radius of 10 and a stroke of 1 give 9.
    const double radius = Border::defaultRadius() - border().strokeWeight();
    tabBar_ = add<NumPlayersTabBar>();
    tabBar_->items().front()->button().background()->setRadii({.topLeft = radius});
    tabBar_->items().back()->button().background()->setRadii({.topRight = radius});
    tabBar_->addEventListener(TabBar::ITEM_CLICK, this, &NumPlayersTabsControl::showSelectedTab);
    showSelectedTab();
}

void NumPlayersTabsControl::showSelectedTab() {
    // The old details go first, or the figures of two selections would stand in the box together.
    removeElement(details_);
    details_ = add<StatsDetails>(score_, NUM_PLAYERS_TABS.at(tabBar_->selectedIndex()).slot);
}

} // namespace fennick::screens
