/*
 * Checks the game bar's item states and undo counter, and the popup that announces the next
 * player. The tests look at what the stage shows: texts, pixels and the elements found on it.
 */
#include "accounts/Authentication.h"
#include "support/gui/ScreenFixture.h"
#include "table/bars/GameBar.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "table/popups/NextPlayer.h"

namespace fennick::table {
namespace {

using ::testing::ElementsAre;

struct BarsAndPopupsTest : test::ScreenFixture {
    // Without a catalogue the texts would be bare ids, and the English expectations would fail.
    BarsAndPopupsTest() { loadLanguage(); }
};

// Keeps the order of the bar's elements, here Back, Undo, Mute.
std::vector<bool> enabledItems(const GameBar& bar) {
    std::vector<bool> enabled;
    for (const auto& item : bar.elements())
        enabled.push_back(item->enabled());
    return enabled;
}

TEST_F(BarsAndPopupsTest, AgainstTheComputerOnlyMuteWorksBetweenTheHumansTurns) {
    const auto bar = show<GameBarVsNonHuman>();
    EXPECT_THAT(texts(bar.get()), ElementsAre("Back", "Undo", "Mute off"));
    EXPECT_THAT(enabledItems(*bar), ElementsAre(false, false, false));
    bar->enableItemsPermanently();
    // The argument decides about Undo alone: false leaves it off, while Back and Mute work.
    bar->enablePermittedItems(false);
    EXPECT_THAT(enabledItems(*bar), ElementsAre(true, false, true));
    bar->enablePermittedItems(true);
    EXPECT_THAT(enabledItems(*bar), ElementsAre(true, true, true));
    bar->disablePermittedItems();
    EXPECT_THAT(enabledItems(*bar), ElementsAre(false, false, true));
}

TEST_F(BarsAndPopupsTest, TheUndoCounterTurnsRedAtZeroAndStays) {
    // Set before the bar is made, whose counter then starts at 3.
    accounts::UndoLastMoveSet::setMaxItems(3);
    const auto bar = show<GameBarVsNonHuman>();
    EXPECT_TRUE(showsText("3\u202F×"));
    const QPointF rim = bar->undoItem().counterSticker()->stageBounds().center() + QPointF(0, -6);
    const Rgb before = pixel(rim);

    bar->undoItem().updateCounterSticker(0);
    EXPECT_TRUE(showsText("0\u202F×"));
    // Compares only the red channel at the same point, so the exact shade may change.
    EXPECT_GT(qRed(pixel(rim)), qRed(before));
}

TEST_F(BarsAndPopupsTest, NextPlayerIsReusedWithOneSymbolInEitherOrientation) {
    const auto screen = push();
    const auto popup = make<NextPlayer>();
    // A copy, since the loop changes the name.
    for (PlayerLook look : PlayerLookSet::activePlayerLooks()) {
        look.playerName = look.name();
        popup->setPlayerLook(look);
        screen->openPopup(popup);
        // Turns the screen once per look, with the popup open, so successive looks meet
        // alternating orientations.
        rotate();

        EXPECT_TRUE(showsText("It's " + look.name() + "'s turn!"));
        const auto symbols = findAll<PlayerSymbol>();
        // More than one would mean that a symbol of an earlier look was left behind. It is an
        // ASSERT because the next line needs an element.
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_EQ(symbols[0]->colorScheme(), look.activatedColors());
        tapText("OK");
        EXPECT_FALSE(popup->isOpen());
    }
}

} // namespace
} // namespace fennick::table
