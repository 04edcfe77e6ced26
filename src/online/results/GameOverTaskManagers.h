#pragma once

// The two chains of the online result screen, which owns them. Both rely on the server to mark a player inactive when
// the score arrives, and active when the session is reset. A missing reply never ends a step: the chains ask again,
// or, where the player has to choose, offer "Repeat". Only a refusal, which means that the session has gone, ends
// one, quietly: the game has ended by the rules, and its result stands whoever leaves.

#include "online/TaskChain.h"
#include "online/results/Bookings.h"

namespace fennick::online {

class OnlineGameOver;
class OnlineScoreUpload;
class SessionFiguresGetRequest;
class SessionGetUserStatesRequest;
class SessionResetRequest;

/// Uploads the score and meanwhile watches who has booked the game, from the players' states and from the games that
/// the session record counts for them. Once every seat has booked it fetches the ranks and offers "Play again", for as
/// long as the session can still be played again.
class GameOverTaskManager final : public TaskChain {
public:
    explicit GameOverTaskManager(OnlineGameOver& view);

    void runUpdateOnlineScore();
    /// Returns to the first view at once, and leaves the session behind it (SessionLeaving).
    void runDeactivateUser();

    [[nodiscard]] const Bookings& bookings() const { return bookings_; }

private:
    /// Hides the busy indicator, once.
    void endUpload();
    void noteScoreArrived();
    void runWatchBookings();
    void onStatesRead(SessionGetUserStatesRequest& poll);
    void onFiguresRead(SessionFiguresGetRequest& poll);
    /// Once both polls of the watch are refused, and the upload has ended, the screen ends as after another player's
    /// leaving.
    void notePollRefused();
    /// Returns whether some seat, or the end of the upload, is still awaited.
    bool takeNoteOfBookings();
    void fillRows();
    void runGetRanks();
    void offerPlayAgain();
    void endWithSessionGone();

    OnlineGameOver& view_;
    /// Of the game just played, whichever account is signed on by the time of a reply.
    const OwnSeat ownSeat_;
    Bookings bookings_;
    std::shared_ptr<OnlineScoreUpload> upload_;
    bool uploadEnded_ = false;
    /// Answered, or seen in the server's figures or states, with no attempt left in flight.
    bool scoreArrived_ = false;
    /// Whether a count has left the upload unsent (OwnUpload::Fate::LEFT), and whether the seat's state has then been
    /// sent, which tells the others as an arrival does.
    bool left_ = false;
    bool stateSent_ = false;
    /// The watch's polls that have been refused, and whether the screen has ended with the session gone.
    static constexpr int NUM_POLLS = 2;
    int pollsRefused_ = 0;
    bool sessionGone_ = false;
};

/// Reports the player ready for another game, waits until all are, and starts it. It begins only once every seat is
/// known to have booked the game just played.
class PlayAgainTaskManager final : public TaskChain {
public:
    explicit PlayAgainTaskManager(OnlineGameOver& view) : view_(view) {}

    void runResetSession();

private:
    void runMonitorStateStarted();
    void runReadFiguresAtDeal();
    void startGame(SessionFigures atDeal);
    /// Leaves the session, but not the screen, whose table shows who was not ready.
    void runDeactivateUser();

    OnlineGameOver& view_;
    std::shared_ptr<SessionResetRequest> reset_;
};

} // namespace fennick::online
