// Whole games across the options, checked after every move.

#include "game/GameFixture.h"
#include "game/log/RestoringTheGame.h"

#include <random>

namespace fennick::game {
namespace {

/// The parameter is the seed. Its low bits choose the options, so sixteen seeds cover every combination of the rules.
class SimulationTest : public test::Fixture, public testing::WithParamInterface<int> {
protected:
    // For seeds 0 to 15 the level is seed / 4, which is made of the same two bits that choose the
    // king rule and the number of cards, so the level and these two rules vary together.
    std::shared_ptr<ScreenlessGame> deal() const {
        return ScreenlessGame::deal(options, GetParam(), static_cast<unsigned>(GetParam() / 4 % 4));
    }

    /// A person also discards when there is still something to play.
    Move nextMove(const ScreenlessGame& game) {
        const bool carelessDiscard = activeSeat() == 0 && random() % 8 == 0;
        return carelessDiscard ? discard(0, static_cast<int>(random() % HelpDeckSet::MAX_DECKS)) : game.nextMove();
    }

    // GoogleTest sets the parameter before it constructs the fixture, so the initializers may read
    // it. Seed 13 gives 3 players, 20 reserve cards, descending sequences, kings as jokers and 55
    // cards.
    GameOptions options{.numPlayers = 2 + GetParam() % 3,
                        .numReserveCards = 5 + 5 * (GetParam() % 5),
                        .descendingSequences = (GetParam() & 1) != 0,
                        .placingJokerOnTopOfJoker = (GetParam() & 2) != 0,
                        .kingAsJoker = (GetParam() & 4) != 0,
                        .numCardsPerHand = (GetParam() & 8) != 0 ? 55 : 52};
    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(SimulationTest, NoCardIsLostAndUndoLeadsBackThroughEveryEarlierTable) {
    const auto game = deal();
    // Holds the table before each move of seat 0 that is not undone yet, together with the move.
    // Moves of the other seats get no entry, so one undo has to lead back across them too.
    std::vector<std::pair<TablePicture, Move>> history;
    // A failed ASSERT leaves just the lambda, so the callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // end the test as well.
    const auto undo = [&] {
        ASSERT_TRUE(logging().undoLastActivity());
        ASSERT_EQ(logging().undoneActivity()->move(), history.back().second);
        ASSERT_EQ(TablePicture::take(), history.back().first);
        history.pop_back();
    };
    const auto playMove = [&] {
        const auto move = nextMove(*game);
        if (activeSeat() == 0)
            history.emplace_back(TablePicture::take(), move);
        game->play(move);
        ASSERT_TRUE(tableIsConsistent());
    };

    while (!game->over()) {
        if (activeSeat() == 0 && !history.empty() && random() % 4 == 0)
            ASSERT_NO_FATAL_FAILURE(undo());
        else
            ASSERT_NO_FATAL_FAILURE(playMove());
    }
    // The game may end in another seat's turn, but history holds moves of seat 0 alone, so that
    // seat is made active before the rest is undone.
    PlayerSet::instance().setActivePlayer(seat(0));
    while (!history.empty())
        ASSERT_NO_FATAL_FAILURE(undo());
    EXPECT_FALSE(logging().undoingIsPossible());
}

TEST_P(SimulationTest, EverySavePointContinuesAtTheRightPosition) {
    // The game is saved when the human leaves it while a move is due, and after the human's discard.
    std::vector<std::pair<std::size_t, TablePicture>> savePoints;
    const auto game = deal();
    const int starter = activeSeat();
    while (!game->over()) {
        // An undo shortens the log, and points at or beyond its new end belong to moves taken
        // back. A discard made at size 40 has stored 40 and 41; after an undo to 40 both go, and
        // the next move stores its own.
        if (activeSeat() == 0 && random() % 8 == 0 && logging().undoLastActivity())
            std::erase_if(savePoints, [](const auto& point) { return point.first >= logging().log().size(); });
        const auto move = nextMove(*game);
        if (activeSeat() == 0) {
            const auto picture = TablePicture::take();
            savePoints.emplace_back(logging().log().size(), picture);
            // After the discard the log is one entry longer, yet the same picture is stored: such
            // a save has to resume at the table before the discard.
            if (move.endsTurn())
                savePoints.emplace_back(logging().log().size() + 1, picture);
        }
        game->play(move);
    }
    const auto wholeLog = logging().log();

    for (int count = 0; const auto& [logSize, picture] : savePoints) {
        SCOPED_TRACE(testing::Message() << "saved after " << logSize << " entries");
        ActivityLog log(wholeLog.begin(), wholeLog.begin() + static_cast<std::ptrdiff_t>(logSize));
        // Every point is replayed, but only some take the slow way through the file.
        if (count++ % 16 == 0) {
            logging().reset();
            for (const auto& entry : log)
                logging().add(entry);
            ASSERT_TRUE(logging().exportGameOptionsAndActivities());
            ASSERT_TRUE(ScreenlessGame::resume(1));
        } else {
            // The repository is set up anew, so the copied entries have to refer to its cards,
            // found by id, before the log is replayed.
            CommonRepository::initialize(options, 1);
            PlayerSet::instance().resetCardsAndDecks();
            for (auto& entry : log)
                entry.card = CommonRepository::deposit().findCardInInitialDeck(entry.card->id());
            RestoringTheGame::execute(log);
        }
        ASSERT_EQ(TablePicture::take(), picture);
        ASSERT_EQ(PlayerSet::instance().playerWhoStarts, starter);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SimulationTest, testing::Range(0, 16));

} // namespace
} // namespace fennick::game
