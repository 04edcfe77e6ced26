#include "online/results/GameOverTaskManagers.h"

#include "accounts/routes/AccountRequests.h"
#include "display/navigation/ViewNavigator.h"
#include "online/UserState.h"
#include "online/lobby/SessionTable.h"
#include "online/results/OnlineGameOver.h"
#include "online/session/SessionRequests.h"
#include "screens/results/ResultBoxes.h"
#include "table/controllers/GameMode.h"

namespace fennick::online {

using accounts::Score;
using accounts::UserState;
using StatesRequest = SessionGetUserStatesRequest;

namespace {

/// Every device has to see each player inactive once, for that is how it learns that the player has booked the game;
/// a reset makes the player active again. The others ask every half a second, and this many rounds of the watch give
/// them time to see this device inactive before this one can reset.
constexpr int ROUNDS_BEFORE_PLAY_AGAIN = 3;
/// A device whose replies were lost or late while a quicker player was inactive never sees everyone booked at all. So
/// once its own score is on the server, it offers "Play again" after this many rounds all the same, and the reset's
/// own poll brings the players together. They are enough for a slower player to book first, who would otherwise not
/// see this one booked.
constexpr int ROUNDS_AWAITING_THE_OTHERS = 20;
/// The longest pause between two answers of the watch that cannot hide a booking: a booked player stays inactive for
/// at least ROUNDS_BEFORE_PLAY_AGAIN rounds of its own watch. Where every answer came sooner, a player who is still
/// active has not booked, and a reset now would start the next game without that player.
constexpr Milliseconds LONGEST_WATCHED_PAUSE = 1500ms;

/// Marks the player inactive and, if the server can be reached, removes the session. It needs no screen to finish.
void leaveSession(const Task<>& done) {
    const auto removal = make<SessionRemoveRequest>();
    removal->taskComplete = removal->taskAbort = done;
    updateUserState(UserState::INACTIVE, {processOwner(), [removal] { removal->start(); }}, done);
}

} // namespace

// The poll runs beside the upload, since the upload's reply may come late: the others may have reset the session by
// then, and this device must have seen them booked before they did.
void GameOverTaskManager::runUpdateOnlineScore() {
    const auto request = make<accounts::ScoreUpdateRequest>(Score::ONLINE);
    request->taskComplete = then([this] { onScoreUpdated(); });
    request->taskAbort = then([this] {
        stopAllRequests();
        view_.hideBusyIndicatorAndShowPlayersRating();
    });
    request->start();
    runMonitorStateFinished();
}

void GameOverTaskManager::onScoreUpdated() {
    scoreUpdated_ = true;
    view_.hideBusyIndicatorAndShowPlayersRating();
    view_.updateResultTable();
    std::exchange(afterScoreUpdate_, {})();
}

void GameOverTaskManager::afterScoreUpdate(std::function<void()> step) {
    if (scoreUpdated_)
        step();
    else
        afterScoreUpdate_ = then(std::move(step));
}

void GameOverTaskManager::runMonitorStateFinished() {
    lastAnswer_ = service<Clock>().now();
    const auto request = make<StatesRequest>(StatesRequest::STATE_FINISHED);
    request->taskIncomplete = {this, &GameOverTaskManager::onStateFinishedIncomplete};
    request->taskComplete = {this, [this] { afterScoreUpdate([this] { runGetRanks(); }); }};
    request->taskAbort =
        request->taskError = {this, [this] { afterScoreUpdate([this] { setUserStatesAndUpdateResultTable(); }); }};
    run(request);
}

/// A quicker player may be active again, after a reset, before all are seen inactive at one time.
void GameOverTaskManager::onStateFinishedIncomplete() {
    const Milliseconds now = service<Clock>().now();
    mayHaveMissedABooking_ = mayHaveMissedABooking_ || now - std::exchange(lastAnswer_, now) > LONGEST_WATCHED_PAUSE;
    if (!(scoreUpdated_ ? view_.updateResultTable() : view_.noteBookedPlayers())) {
        if (scoreUpdated_ && mayHaveMissedABooking_ && ++roundsAwaitingOthers_ == ROUNDS_AWAITING_THE_OTHERS)
            view_.setPlayAgainEnabled(true);
        return;
    }
    run(nullptr);
    afterScoreUpdate([this] { runGetRanks(); });
}

void GameOverTaskManager::runGetRanks() {
    const Task<> next = then([this] { runMonitorStateStarted(); });
    view_.myRanks().request(Score::ONLINE, next, next);
}

void GameOverTaskManager::setUserStatesAndUpdateResultTable() {
    for (const auto& player : game::PlayerSet::instance().players())
        player->userAccount.state = UserState::INACTIVE;
    runMonitorStateStarted();
}

/// Withdraws "Play again" for good when the session has gone, as it does when another player leaves.
void GameOverTaskManager::runMonitorStateStarted() {
    if (!view_.updateResultTable())
        return;
    const auto request = make<StatesRequest>(StatesRequest::STATE_STARTED);
    request->taskIncomplete = {this, &GameOverTaskManager::onStateStartedIncomplete};
    request->taskAbort = request->taskError = {this, [this] { view_.setPlayAgainEnabled(false); }};
    run(request);
}

void GameOverTaskManager::onStateStartedIncomplete() {
    if (++roundsWatched_ == ROUNDS_BEFORE_PLAY_AGAIN)
        view_.setPlayAgainEnabled(true);
}

void GameOverTaskManager::runDeactivateUser() {
    stopAllRequests();
    leaveSession(then([this] { view_.navigator()->popToFirstView(); }));
}

void PlayAgainTaskManager::runResetSession() {
    const auto request = make<SessionResetRequest>();
    request->taskComplete = {this, &PlayAgainTaskManager::runMonitorStateStarted};
    request->taskAbort = {this, &PlayAgainTaskManager::runDeactivateUser};
    run(request);
}

void PlayAgainTaskManager::runMonitorStateStarted() {
    SessionTable& table = view_.showSessionTable();
    table.addEventListener(SessionTableEvent::CLICK_SESSION_EXIT, this, &PlayAgainTaskManager::runDeactivateUser);
    table.updateUsersDuringSubscriptionPhase();

    const auto request = make<StatesRequest>(StatesRequest::STATE_STARTED);
    request->taskIncomplete = {&table, [&table] { table.updateUsersAfterSubscriptionPhase(); }};
    request->taskComplete = {this, &PlayAgainTaskManager::startGame};
    request->taskAbort = request->taskError = {this, &PlayAgainTaskManager::runDeactivateUser};
    run(request);
}

/// The screen goes before the next frame, so the last tick is not drawn.
void PlayAgainTaskManager::startGame() {
    table::GameMode::navigateToGame(table::GameMode::RESTART_ONLINE_GAME);
}

void PlayAgainTaskManager::runDeactivateUser() {
    stopAllRequests();
    view_.disableSessionTable();
    leaveSession({});
}

} // namespace fennick::online
