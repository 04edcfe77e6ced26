#pragma once

// The two chains of the online result screen, which owns them. Neither shows a message: a failed step ends quietly.
// Both rely on the server to mark a player inactive when the score arrives, and active when the session is reset.

#include "online/TaskChain.h"
#include "platform/core/Clock.h"

namespace fennick::online {

class OnlineGameOver;

/// Uploads the score and meanwhile waits until all players have booked theirs, fetches the ranks, and then watches
/// whether the session can still be played again. "Play again" is offered after a few rounds of that watch; where the
/// others are not all seen booked and the wait has missed answers, after some more rounds once the own score is on the
/// server.
class GameOverTaskManager final : public TaskChain {
public:
    explicit GameOverTaskManager(OnlineGameOver& view) : view_(view) {}

    void runUpdateOnlineScore();
    /// Leaves the session, and then returns to the first view.
    void runDeactivateUser();

private:
    void onScoreUpdated();
    void runMonitorStateFinished();
    void onStateFinishedIncomplete();
    /// Runs the step at once if the score is on the server, else as soon as it is.
    void afterScoreUpdate(std::function<void()> step);
    void runGetRanks();
    void setUserStatesAndUpdateResultTable();
    void runMonitorStateStarted();
    void onStateStartedIncomplete();

    OnlineGameOver& view_;
    bool scoreUpdated_ = false;
    Task<> afterScoreUpdate_;
    int roundsWatched_ = 0;
    int roundsAwaitingOthers_ = 0;
    Milliseconds lastAnswer_{0};
    /// Whether the watch has been without an answer for long enough to miss that somebody had booked.
    bool mayHaveMissedABooking_ = false;
};

/// Reports the player ready for another game, waits until all are, and starts it.
class PlayAgainTaskManager final : public TaskChain {
public:
    explicit PlayAgainTaskManager(OnlineGameOver& view) : view_(view) {}

    void runResetSession();

private:
    void runMonitorStateStarted();
    void startGame();
    /// Leaves the session, but not the screen.
    void runDeactivateUser();

    OnlineGameOver& view_;
};

} // namespace fennick::online
