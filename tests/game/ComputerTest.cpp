/*
 * A table of positions is laid out one by one, and the move the computer chooses for seat 0 is
 * compared with the expected one. Each position holds a single lesson, and its neighbours often
 * differ from it in one card, so a failure points to the rule that changed. A second test checks
 * how the points of the account limit the level of difficulty. Both go through shared state, which
 * is set anew for each case.
 */
#include "accounts/Authentication.h"
#include "game/GameFixture.h"
#include "game/computer/MoveSearch.h"

namespace fennick::game {
namespace {

using ComputerTest = test::Fixture;
using Ranks = std::vector<int>;

/// Seat 0 is to move. Piles are given by their ranks from the bottom up, building piles by their heights.
struct Position {
    const char* lesson;
    std::array<int, 4> heights = {};
    // Three cards are enough that the own stock pile does not count as nearly played, which would
    // permit riskier moves.
    Ranks stock = {9, 9, 9};
    Ranks hand;
    std::array<Ranks, 4> helpDecks = {};
    // The last rank is the top card, so the opponent waits for a 10. The card below it means that
    // playing the 10 does not yet win the game.
    Ranks opponentsStock = {JOKER, 10};
    Ranks opponentsHelpDeck = {};
    unsigned level = 0;
    Move expected;

    void layOut() const {
        // Starting from an empty table keeps cards of the position before out of this one. Kings
        // are jokers here, so a building pile ends at 12.
        layOutEmptyTable({.numPlayers = 4});
        auto& own = seat(0).repository;
        for (int index = 0; index < 4; ++index) {
            buildUp(index, heights[index]);
            give(*own.helpDecks.getDeckAt(index), helpDecks[index]);
        }
        give(own.reserve, stock);
        give(own.handCards, hand);
        give(seat(1).repository.reserve, opponentsStock);
        give(*seat(1).repository.helpDecks.getDeckAt(0), opponentsHelpDeck);
    }
};

// Cards and piles in the moves are counted from 0: handTo(1, 0) plays the second hand card on the
// first building pile, and discard(1, 2) puts it on the third discard pile. In the second position
// the stock's 9 would fit on height 8, but the opponent's only card is a 10 and would win, so the
// 5 is discarded. With a 10 in the own hand the run goes on to height 10, and the 9 may be played.
const Position POSITIONS[] = {
    {.lesson = "the stock card goes first", .heights = {0, 8}, .hand = {1}, .expected = stockTo(1)},
    {.lesson = "but not if it lets the opponent win",
     .heights = {8},
     .hand = {5},
     .opponentsStock = {10},
     .expected = discard(0, 0)},
    {.lesson = "unless the own stock pile is nearly played",
     .heights = {8},
     .stock = {9, 9},
     .hand = {5},
     .opponentsStock = {10},
     .expected = stockTo(0)},
    {.lesson = "or the run can go on past the opponent's card",
     .heights = {8},
     .hand = {5, 10},
     .opponentsStock = {10},
     .expected = stockTo(0)},
    {.lesson = "a joker on the stock pile looks for a safe pile",
     .heights = {8},
     .stock = {9, 9, JOKER},
     .hand = {5},
     .expected = stockTo(1)},

    {.lesson = "the shortest run to the stock card that needs no joker",
     .heights = {7, 4},
     .hand = {JOKER, 5, 6, 7},
     .helpDecks = {Ranks{8}},
     .expected = helpTo(0, 0)},
    {.lesson = "a hand card beats an equal card on a discard pile",
     .heights = {7},
     .hand = {3, 8},
     .helpDecks = {Ranks{8}},
     .expected = handTo(1, 0)},
    {.lesson = "a joker bridges one missing rank",
     .heights = {5},
     .hand = {JOKER, 6, 8},
     .opponentsStock = {9, 7},
     .expected = handTo(1, 0)},
    {.lesson = "but not two in a row",
     .heights = {5},
     .hand = {JOKER, JOKER, 6},
     .opponentsStock = {9, 7},
     .expected = discard(2, 0)},
    {.lesson = "a run takes the opponent's place",
     .heights = {8},
     .stock = {5, 5, 5},
     .hand = {9, 10},
     .expected = handTo(0, 0)},
    {.lesson = "without spending a joker",
     .heights = {8},
     .stock = {5, 5, 5},
     .hand = {JOKER, 9},
     .expected = discard(1, 0)},
    {.lesson = "unless the opponent is about to win",
     .heights = {8},
     .stock = {5, 5, 5},
     .hand = {JOKER, 9},
     .opponentsStock = {10},
     .expected = handTo(1, 0)},

    {.lesson = "free plays go by pile, not by hand", .heights = {2}, .hand = {1, 3}, .expected = handTo(1, 0)},
    {.lesson = "two ranks short of the opponent is safe at level 1",
     .hand = {1},
     .opponentsStock = {9, 3},
     .level = 1,
     .expected = handTo(0, 0)},
    {.lesson = "not at level 2", .hand = {1}, .opponentsStock = {9, 3}, .level = 2, .expected = discard(0, 0)},
    {.lesson = "an unknown level plays like 0",
     .hand = {1},
     .opponentsStock = {9, 3},
     .level = 7,
     .expected = handTo(0, 0)},
    {.lesson = "never when the opponent shows the rank between",
     .hand = {1},
     .opponentsStock = {9, 3},
     .opponentsHelpDeck = {2},
     .expected = discard(0, 0)},

    {.lesson = "a discard goes on its own rank",
     .hand = {4, 6, 7},
     .helpDecks = {Ranks{}, {7}, {6}},
     .expected = discard(1, 2)},
    {.lesson = "or on the smallest pile",
     .hand = {JOKER, 4},
     .helpDecks = {Ranks{6, 6}, {7}, {8}, {7, 7}},
     .expected = discard(1, 1)},
    {.lesson = "or on the first if all do",
     .hand = {4},
     .helpDecks = {Ranks{6, JOKER}, {JOKER}, {JOKER}, {JOKER}},
     .expected = discard(0, 0)},
    {.lesson = "a hand of jokers gives up its first",
     .hand = {JOKER, JOKER},
     .helpDecks = {Ranks{6}},
     .expected = discard(0, 1)},
};

TEST_F(ComputerTest, ChoosesItsMove) {
    for (const auto& position : POSITIONS) {
        position.layOut();
        // The level goes in as an argument, so the limits tested below do not affect these
        // positions.
        EXPECT_EQ(chooseMove(seat(0), position.level), position.expected) << position.lesson;
    }
}

TEST_F(ComputerTest, LevelsCloseAsPointsGrow) {
    // The lowest level that can be stored is 1 from 500 points, 2 from 5,000 and 3 from 10,000. A
    // lower wish is raised to it and a higher one is kept, even 7, which is why the search must
    // cope with unknown levels.
    const struct {
        unsigned points, asked, stored;
    } cases[] = {{0, 0, 0},    {499, 0, 0},  {500, 0, 1},   {500, 2, 2},  {4999, 0, 1},
                 {5000, 1, 2}, {9999, 0, 2}, {10000, 0, 3}, {10000, 7, 7}};
    for (const auto& [points, asked, stored] : cases) {
        auto& score = accounts::Authentication::userAccount().offlineScore;
        // The account outlasts the round, so without the reset the points would add up.
        score.reset();
        score.addAt(points);
        // Comes after the points, as the wish is checked against the score when it is set.
        LevelOfDifficulty::instance().setValueTo(asked);
        EXPECT_EQ(LevelOfDifficulty::instance().value, stored) << points << " points";
    }
}

} // namespace
} // namespace fennick::game
