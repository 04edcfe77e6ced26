/*
 * Tests undo at its edges: without a move of the active player, with a mark that has to return
 * along with a card, and with a step that cannot be reversed. Moves made through the seats fill
 * the log that undo works back through. Where undo is refused, pictures of the table from before
 * and after must match.
 */
#include "game/GameFixture.h"

namespace fennick::game {
namespace {

using UndoTest = test::Fixture;

TEST_F(UndoTest, NeedsAMoveOfTheActivePlayer) {
    ScreenlessGame::deal({}, 777)->playRounds(1);
    const auto before = TablePicture::take();
    EXPECT_FALSE(logging().undoingIsPossible());
    EXPECT_FALSE(logging().undoLastActivity());
    EXPECT_EQ(TablePicture::take(), before);
}

TEST_F(UndoTest, GivesTheJokerMarkBackWithTheCardThatOpenedThePile) {
    layOutEmptyTable();
    sequenceAt(0).completeWithJoker = true;
    // Both cards are played from index 0, as the 2 moves up once the 1 has gone. The first undo
    // therefore returns the 2 and leaves the mark off, and the second returns the 1 and the mark.
    give(seat(0).repository.handCards, {1, 2});
    seat(0).discardHandCardToSequence(0, 0);
    seat(0).discardHandCardToSequence(0, 0);

    ASSERT_TRUE(logging().undoLastActivity());
    EXPECT_FALSE(sequenceAt(0).completeWithJoker);
    ASSERT_TRUE(logging().undoLastActivity());
    EXPECT_TRUE(sequenceAt(0).completeWithJoker);
}

TEST_F(UndoTest, AFailureHalfwayLeavesTableAndLogAsTheyWere) {
    layOutEmptyTable();
    buildUp(0, 11);
    give(seat(0).repository.handCards, {5});
    give(seat(1).repository.handCards, {JOKER, JOKER, 7});
    seat(0).discardHandCardToHelpDeck(0, 0);
    seat(1).discardHandCardToSequence(0, 0);
    seat(1).discardHandCardToSequence(0, 1);
    seat(1).discardHandCardToHelpDeck(0, 0);
    // The 9 gets onto the deck without a log entry and covers the 5 that undo has to take back.
    // The later moves of seat 1 are reversed before that, so the failure comes halfway.
    give(*seat(0).repository.helpDecks.getDeckAt(0), {9});
    const auto before = TablePicture::take();
    const auto logSize = logging().log().size();

    EXPECT_TRUE(logging().undoingIsPossible());
    EXPECT_FALSE(logging().undoLastActivity());
    EXPECT_FALSE(logging().undoneActivity());
    EXPECT_EQ(TablePicture::take(), before);
    EXPECT_EQ(logging().log().size(), logSize);
}

} // namespace
} // namespace fennick::game
