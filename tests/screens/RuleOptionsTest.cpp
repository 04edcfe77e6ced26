/*
 * Checks the rule badges, their summaries and the options screen, from single symbols up to whole
 * journeys through the screen. The screen tests change a control and then read the options back
 * through stored(), which reloads the settings from the device first, so a change held merely in
 * memory would not pass. Offline and online options are stored apart, and several tests read the
 * other kind to prove that it was left alone. Online options are a choice among eight presets, of
 * which the one at index 2 is the default.
 */
#include "display/controls/RadioButton.h"
#include "display/controls/Scroller.h"
#include "display/controls/Slider.h"
#include "display/controls/ToggleSwitch.h"
#include "screens/SetupFixture.h"
#include "screens/setup/AdminGameOptions.h"
#include "screens/setup/GameOptionSymbol.h"
#include "screens/setup/GameOptionsGroup.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/buttons/ActionButtons.h"

namespace fennick::screens {
namespace {

using namespace display;
using game::GameOptions;
using game::GameOptionSet;
using testing::ElementsAre;

class RuleOptionsTest : public test::SetupFixture {
protected:
    // The values are positions in the list that findAll finds, so they must follow the order of
    // the switches on the screen.
    enum Switch { DESCENDING, KINGS, JOKER_ON_JOKER };

    // Reloading comes first because it discards what has not been written; the result therefore
    // tells what a restart of the app would find.
    static GameOptions stored(bool online) {
        reloadSettings();
        auto options = GameOptions::newInstance(online);
        options.determineFromSettings();
        return options;
    }

    // Takes the first badge of the type among those on display. One must be showing, as the result
    // of the search is dereferenced directly.
    std::shared_ptr<GameOptionSymbol> badge(GameOptionSymbol::Type type) {
        const auto all = findAll<GameOptionSymbol>();
        return *std::ranges::find(all, type, &GameOptionSymbol::type);
    }

    void toggle(Switch which) { reachAndTap(findAll<ToggleSwitch>().at(which)); }
    bool canRestore() { return find<toolkit::RestoreDefaultsButton>()->enabled(); }
    // Any button leads to its group, so the first one found will do. The index is -1 while no
    // button is selected.
    int selectedPreset() { return find<RadioButton>()->group()->selectedIndex(); }

    // The element must lie within its scroller as a whole; one that is cut off at an edge does not
    // count.
    static bool inView(const Element& element) {
        return element.ancestor<Scroller>()->stageBounds().contains(element.stageBounds());
    }
};

// Counts from 2 to 4 show as many seats as players, while 0, 1 and 5 fall back to four seats.
TEST_F(RuleOptionsTest, ThePlayersBadgeShowsAllSeatsForAnImpossibleCount) {
    for (const auto& [players, seats] : {std::pair{0, 4}, {1, 4}, {2, 2}, {3, 3}, {4, 4}, {5, 4}}) {
        const auto symbol =
            show<GameOptionSymbol>(GameOptionSymbol::TYPE_NUM_PLAYERS, GameOptions{.numPlayers = players});
        EXPECT_EQ(findAll<table::PlayerSymbol>(symbol.get()).size(), seats) << players;
    }
}

TEST_F(RuleOptionsTest, TheJokersBadgeDimsWhatIsNotInPlay) {
    constexpr double DIM = 0.3;
    // The three opacities belong to the jokers, the plus sign and the kings, in this order. With
    // 52 cards and kings as jokers just the kings are lit; the plus sign is lit only if both sides
    // are.
    const std::tuple<int, bool, std::vector<double>> cases[] = {
        {52, true, {DIM, DIM, 1}}, {0, false, {DIM, DIM, DIM}}, {55, true, {1, 1, 1}}, {55, false, {1, DIM, DIM}}};
    for (const auto& [cards, kings, expected] : cases) {
        const auto symbol = show<FennickOptionSymbol>(GameOptionSymbol::TYPE_NUM_JOKERS,
                                                      GameOptions{.kingAsJoker = kings, .numCardsPerHand = cards});
        std::vector<double> alphas;
        // The plus sign is the one part that can be found by its text, so its parent leads to the
        // other two.
        for (const auto& part : findText("+", symbol.get())->parent()->children())
            alphas.push_back(part->alpha());
        EXPECT_EQ(alphas, expected) << cards << kings;
    }
}

// The first two labels belong to ascending piles and the last two to descending ones. Although
// kings are no jokers here, the Ranvel badge ends at the queen, or 12, whereas the Fennick badge
// goes up to the king.
TEST_F(RuleOptionsTest, TheGamesOwnPileBadgeIgnoresTheLabelingStyle) {
    constexpr auto PILES = GameOptionSymbol::TYPE_ASCENDING_AND_DESCENDING_SEQUENCES;
    constexpr GameOptions OPTIONS{.descendingSequences = true, .kingAsJoker = false};
    EXPECT_THAT(texts(show<RanvelOptionSymbol>(PILES, OPTIONS).get()), ElementsAre("A", "A", "Q", "Q"));
    // The style is static, so it also applies to symbols that are made later; the Fennick badge
    // must keep its letters nevertheless.
    RanvelOptionSymbol::setLabelingStyle(RanvelOptionSymbol::NUMBERS_STYLE);
    EXPECT_THAT(texts(show<RanvelOptionSymbol>(PILES, OPTIONS).get()), ElementsAre("1", "1", "12", "12"));
    EXPECT_THAT(texts(show<FennickOptionSymbol>(PILES, OPTIONS).get()), ElementsAre("A", "A", "K", "K"));
}

TEST_F(RuleOptionsTest, ASummaryHasItsBadgesInTheRowsOfItsLayout) {
    // Yields the number of badges in each row from top to bottom. Five badges come as 2, 1 and 2,
    // as one row of 5 or as five rows of 1; the Ranvel summary has just four.
    const auto rowsOf = [](const std::shared_ptr<GameOptionsGroup>& group) {
        std::vector<std::size_t> counts;
        for (const auto& row : group->elements())
            counts.push_back(row->children().size());
        return counts;
    };
    EXPECT_THAT(rowsOf(GameOptionsGroup::newInstanceDependingOnAspectRatio(false, {})), ElementsAre(2, 1, 2));
    EXPECT_THAT(rowsOf(GameOptionsGroup::newInstanceDependingOnAspectRatio(true, {})), ElementsAre(5));
    EXPECT_THAT(rowsOf(make<FennickOptionsGroup>(GameOptionsGroup::VERTICAL, GameOptions{})),
                ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(rowsOf(make<RanvelOptionsGroup>(GameOptionsGroup::COMPACT, GameOptions{})), ElementsAre(2, 2));
}

TEST_F(RuleOptionsTest, EachOfflineChangeIsStoredAndPreviewedUntilTheDefaultsAreRestored) {
    open<AdminGameOptions>();
    EXPECT_TRUE(showsText("Options - Offline game"));
    EXPECT_FALSE(canRestore());
    EXPECT_TRUE(showsText("4 ascending building piles"));
    EXPECT_TRUE(showsText(u"Ace · 2 · … · Jack · Queen"_qs));

    tap(findAll<Slider>().at(0));
    toggle(DESCENDING);
    // Kings still serve as jokers at this point, so the descending piles start at the queen. Once
    // KINGS is switched off below, they start at the king.
    EXPECT_THAT(texts(badge(GameOptionSymbol::TYPE_ASCENDING_AND_DESCENDING_SEQUENCES).get()),
                ElementsAre("A", "A", "Q", "Q"));
    reachAndTap(findText("55 playing cards (three jokers)"));
    // Three jokers and the four kings make 7. Without the kings 3 are left, which is checked
    // further down.
    EXPECT_TRUE(showsText("7"));
    toggle(KINGS);
    toggle(JOKER_ON_JOKER);

    // In order: offline, 3 players, 20 reserve cards, descending piles, joker on joker, kings not
    // as jokers and 55 cards. The 20 was not touched and shows that the other changes left it
    // alone.
    EXPECT_TRUE(stored(false).equalTo({false, 3, 20, true, true, false, 55}));
    EXPECT_TRUE(stored(true).equalToDefault());
    EXPECT_EQ(findAll<table::PlayerSymbol>().size(), 3);
    EXPECT_THAT(texts(badge(GameOptionSymbol::TYPE_ASCENDING_AND_DESCENDING_SEQUENCES).get()),
                ElementsAre("A", "A", "K", "K"));
    EXPECT_TRUE(showsText("2 ascending and 2 descending building piles"));
    EXPECT_TRUE(showsText("3"));
    EXPECT_TRUE(showsText(u"Ace · 2 · … · Queen · King"_qs));

    ASSERT_TRUE(canRestore());
    reachAndTap(find<toolkit::RestoreDefaultsButton>());
    EXPECT_TRUE(stored(false).equalToDefault());
    EXPECT_FALSE(canRestore());
    EXPECT_TRUE(showsText("4 ascending building piles"));
}

TEST_F(RuleOptionsTest, ADraggedSliderStoresEveryStep) {
    open<AdminGameOptions>(false);
    const auto slider = findAll<Slider>().at(1);
    // Scrolling has to come before the bounds are read, since it moves the track on the stage.
    scrollTo(*slider);
    const QRectF track = slider->stageBounds();

    // A set drops repeated values and sorts the rest, so the sizes can be compared in rising
    // order.
    std::set<int> sizes;
    press({track.left() + 1, track.center().y()});
    // Twenty small moves over six sizes give each size several moves, so none is jumped over. The
    // pointer is not released, hence a value read here was stored during the drag.
    for (double x = track.left(); x < track.right(); x += track.width() / 20) {
        moveTo({x, track.center().y()});
        sizes.insert(stored(false).numReserveCards);
    }
    EXPECT_THAT(sizes, ElementsAre(5, 10, 15, 20, 25, 30));
    EXPECT_THAT(texts(badge(GameOptionSymbol::TYPE_NUM_RESERVE_CARDS).get()), ElementsAre("30"));
}

TEST_F(RuleOptionsTest, AToggleLeavesTheScrollPositionAndUndoingItDisablesRestoring) {
    const auto screen = open<AdminGameOptions>(false);
    toggle(JOKER_ON_JOKER);
    // The switch lies far enough down to need scrolling. A position of 0 would mean that the
    // change had sent the screen back to its top.
    EXPECT_GT(screen->scroller().verticalScrollPosition(), 0);
    EXPECT_TRUE(canRestore());
    // Restoring depends on the options differing from the defaults, not on whether something was
    // touched.
    toggle(JOKER_ON_JOKER);
    EXPECT_FALSE(canRestore());
}

// The buttons stand for fixed pack sizes, and 0 is neither of them. Another change stores the
// options again and must carry the 0 along instead of replacing it with the size of a button.
TEST_F(RuleOptionsTest, AnotherPackSizeSelectsNeitherButtonAndIsKept) {
    GameOptions{.numCardsPerHand = 0}.exportToSettings();
    open<AdminGameOptions>(false);
    EXPECT_EQ(find<RadioButton>()->group()->selectedIndex(), -1);
    toggle(KINGS);
    EXPECT_EQ(stored(false).numCardsPerHand, 0);
}

TEST_F(RuleOptionsTest, AnOnlinePresetIsStoredWhenItDiffersFromTheLast) {
    GameOptionSet::presets()[2].exportToSettings();
    // Opening the screen with a valid preset must not rewrite the file, as nothing has changed.
    EXPECT_FALSE(writesSettings([&] { open<AdminGameOptions>(true); }));
    EXPECT_TRUE(showsText("Options - Online game"));
    EXPECT_EQ(selectedPreset(), 2);
    EXPECT_FALSE(canRestore());

    reachAndTap(findAll<RadioButton>().at(0));
    EXPECT_TRUE(stored(true).equalTo(GameOptionSet::presets()[0]));
    // A tap on the summary itself selects its preset just as the radio button does.
    reachAndTap(findAll<GameOptionsGroup>().at(7));
    EXPECT_TRUE(stored(true).equalTo(GameOptionSet::presets()[7]));
    EXPECT_EQ(selectedPreset(), 7);
    // Choosing the selected preset again writes nothing. The helper deletes the settings file for
    // this check and stores it again afterwards, so the reads below find one.
    EXPECT_FALSE(writesSettings([&] { reachAndTap(findAll<GameOptionsGroup>().at(7)); }));
    EXPECT_TRUE(stored(false).equalToDefault());

    reachAndTap(find<toolkit::RestoreDefaultsButton>());
    EXPECT_EQ(selectedPreset(), 2);
    EXPECT_TRUE(stored(true).equalTo(GameOptionSet::presets()[2]));
    EXPECT_FALSE(canRestore());
}

// The screen can show nothing but presets, so it replaces such options as soon as it opens, and
// the replacement is stored without a tap.
TEST_F(RuleOptionsTest, OnlineOptionsThatAreNoPresetGiveWayToTheDefault) {
    GameOptions{.online = true, .numReserveCards = 25, .placingJokerOnTopOfJoker = true}.exportToSettings();
    open<AdminGameOptions>(true);
    EXPECT_EQ(selectedPreset(), 2);
    EXPECT_TRUE(stored(true).equalTo(GameOptionSet::presets()[2]));
}

TEST_F(RuleOptionsTest, TheSelectedPresetIsInViewAtFirstAndAfterATurn) {
    openStage(tools::PHONE_PORTRAIT);
    // Index 6 is the last but one of eight, far enough down to tell whether the screen scrolls to
    // the selection by itself.
    GameOptionSet::presets()[6].clone(true).exportToSettings();
    open<AdminGameOptions>(true);
    // Upright, a summary has three rows, and after the turn a single one. The groups are looked up
    // anew in each round, because the turn changes their layout.
    for (const int rows : {3, 1}) {
        const auto groups = findAll<GameOptionsGroup>();
        ASSERT_EQ(groups.size(), 8);
        EXPECT_EQ(groups[6]->numElements(), rows);
        EXPECT_TRUE(inView(*groups[6]));
        rotate();
    }
}

} // namespace
} // namespace fennick::screens
