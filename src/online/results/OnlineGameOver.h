#pragma once

// The screen after an online game. It books the game for every seat and shows the player's result. Its table fills in
// as the others report theirs, and after "Play again" it shows who is ready for the next game.

#include "screens/results/ResultScreen.h"
#include "toolkit/popups/ServerConnectionProblem.h"

namespace fennick::accounts {
class Score;
}
namespace fennick::game {
class RanvelPlayer;
}
namespace fennick::screens {
class MyRanks;
class PlayersRating;
class ResultTable;
} // namespace fennick::screens

namespace fennick::online {

class Bookings;
class GameOverTaskManager;
class PlayAgainTaskManager;
class SessionTable;

class OnlineGameOver final : public screens::ResultScreen {
public:
    OnlineGameOver();

    // For the task chains
    void hideBusyIndicatorAndShowPlayersRating();
    [[nodiscard]] screens::MyRanks& myRanks() const { return *myRanks_; }
    /// Fills the rows of the seats that have booked the game, each with what this device has booked for it.
    void fillRows(const Bookings& bookings);
    /// Tells of a step that could not be done, with "Repeat" and "Cancel"; an empty message stands for the general one.
    void askToRepeat(toolkit::ServerConnectionProblem::Request request, const QString& message, Task<> repeat,
                     Task<> cancel = {});
    /// Fills every row, with what this device has booked for the seat, where nothing more can be learnt.
    void fillAllRows();
    /// Does nothing once "Play again" has been withdrawn.
    void setPlayAgainEnabled(bool enabled);
    /// Disables "Play again" for good: the session cannot be played again.
    void withdrawPlayAgain();
    /// Puts the joined session in the place of "Play again".
    SessionTable& showSessionTable();
    /// Marks the players who were not ready, and takes the next game away for good. Does nothing before the table is
    /// shown.
    void disableSessionTable();

    /// Whether the next game of the session has been taken away for good, by "Play again" or by the session's table
    /// after it; the way back stays.
    [[nodiscard]] bool playAgainWithdrawn() const { return playAgainWithdrawn_; }

private:
    void createResult() override;
    void showResultOf(const accounts::Score& score, std::uint32_t pointsBefore, const game::RanvelPlayer* winner,
                      int mySeat);
    void showGameWithoutSeat(const game::RanvelPlayer* winner);
    void playAgain() override;
    void leave() override;
    void onAppQuit() override;
    void onDeactivate() override { stopAllRequests(); }

    /// Once for the screen.
    void leaveTheSession();
    void fillRowsOf(const std::function<bool(int)>& filled);

    void fitSessionTable();
    void stopAllRequests();

    std::shared_ptr<screens::PlayersRating> playersRating_;
    std::shared_ptr<screens::MyRanks> myRanks_;
    std::shared_ptr<screens::ResultTable> resultTable_;
    std::shared_ptr<SessionTable> sessionTable_;
    std::shared_ptr<GameOverTaskManager> gameOverTaskManager_;
    std::shared_ptr<PlayAgainTaskManager> playAgainTaskManager_;
    bool leaving_ = false;
    bool playAgainWithdrawn_ = false;
};

} // namespace fennick::online
