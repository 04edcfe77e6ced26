#include "online/results/GameOverTaskManagers.h"

#include "accounts/Authentication.h"
#include "accounts/PendingOnlineScore.h"
#include "accounts/routes/AccountRequests.h"
#include "display/navigation/ViewNavigator.h"
#include "online/UserState.h"
#include "online/lobby/SessionTable.h"
#include "online/results/OnlineGameOver.h"
#include "online/session/SessionFiguresRequest.h"
#include "screens/results/ResultBoxes.h"
#include "table/controllers/GameMode.h"

namespace fennick::online {

using accounts::Score;
using accounts::UserState;
using game::PlayerSet;
using StatesRequest = SessionGetUserStatesRequest;

namespace {

/// Marks the player inactive and, if the server can be reached, removes the session. It needs no screen to finish.
void leaveSession(const Task<>& done) {
    const auto removal = make<SessionRemoveRequest>();
    removal->taskComplete = removal->taskAbort = done;
    updateUserState(UserState::INACTIVE, {processOwner(), [removal] { removal->start(); }}, done);
}

SessionFigures figuresAtDeal() {
    const auto session = Session::instance();
    return session ? session->figuresAtDeal : SessionFigures{};
}

} // namespace

GameOverTaskManager::GameOverTaskManager(OnlineGameOver& view)
    : view_(view), bookings_(PlayerSet::instance(), figuresAtDeal()) {}

// The watch runs beside the upload, since the upload's reply may come late or never although the score has arrived.
void GameOverTaskManager::runUpdateOnlineScore() {
    upload_ = make<accounts::ScoreUpdateRequest>(Score::ONLINE);
    upload_->taskComplete = then([this] {
        scoreArrived_ = true;
        accounts::PendingOnlineScore::instance().arrived(accounts::Authentication::userAccount());
        endUpload();
    });
    upload_->taskAbort = then([this] { endUpload(); });
    upload_->start();
    runWatchBookings();
}

void GameOverTaskManager::endUpload() {
    if (std::exchange(uploadEnded_, true))
        return;
    view_.hideBusyIndicatorAndShowPlayersRating();
    fillRows();
}

// Both polls go on after a missing reply, which tells nothing; only a refusal, which means that the session is gone,
// ends one.
void GameOverTaskManager::runWatchBookings() {
    const auto states = make<StatesRequest>(StatesRequest::STATE_FINISHED);
    states->taskIncomplete = states->taskComplete = {this, [this, poll = states.get()] { onStatesRead(*poll); }};
    states->taskAbort = {this, [this, poll = states.get()] {
                             onWatchOfStatesFailed();
                             poll->start();
                         }};
    states->taskError = {this, &GameOverTaskManager::onWatchOfStatesFailed};
    run(states);

    const auto figures = make<SessionFiguresGetRequest>();
    figures->delayBeforeStart = server::RequestBase::DEFAULT_DELAY;
    figures->taskComplete = {this, [this, poll = figures.get()] { onFiguresRead(*poll); }};
    figures->taskAbort = {this, [poll = figures.get()] { poll->start(); }};
    runBeside(figures);
}

/// A poll for "finished" goes on by itself while some player is active, but a seat may be offline instead.
void GameOverTaskManager::onStatesRead(StatesRequest& poll) {
    bookings_.noteStates(PlayerSet::instance());
    if (takeNoteOfBookings() && !poll.running())
        poll.start();
}

void GameOverTaskManager::onFiguresRead(SessionFiguresGetRequest& poll) {
    bookings_.noteFigures(poll.figures());
    if (takeNoteOfBookings())
        poll.start();
}

bool GameOverTaskManager::takeNoteOfBookings() {
    // The score has arrived: it is not sent again, whatever became of the answers. Another attempt could arrive after
    // a reset for the next game, and mark the player inactive once more.
    if (bookings_.of(PlayerSet::instance().myIndex()) && !scoreArrived_) {
        upload_->stop();
        scoreArrived_ = true;
        accounts::PendingOnlineScore::instance().arrived(accounts::Authentication::userAccount());
        endUpload();
    }
    fillRows();
    if (!bookings_.all())
        return true;
    run(nullptr);
    if (watchOfStatesFailed_)
        offerPlayAgain();
    else
        runGetRanks();
    return false;
}

void GameOverTaskManager::onWatchOfStatesFailed() {
    watchOfStatesFailed_ = true;
    fillRows();
}

/// Once the watch of the states has failed, the rows show what this device has booked for each seat, though "Play
/// again" still waits for the facts. They stay empty while the server may not have this player's score.
void GameOverTaskManager::fillRows() {
    if (watchOfStatesFailed_ && scoreArrived_)
        view_.fillAllRows();
    else
        view_.fillRows(bookings_);
}

void GameOverTaskManager::runGetRanks() {
    const Task<> next = then([this] { offerPlayAgain(); });
    view_.myRanks().request(Score::ONLINE, next, next);
}

/// The poll withdraws "Play again" for good when the session has gone, as it does when another player leaves.
void GameOverTaskManager::offerPlayAgain() {
    view_.setPlayAgainEnabled(true);
    const auto request = make<StatesRequest>(StatesRequest::STATE_STARTED);
    request->taskAbort = request->taskError = {this, [this] { view_.setPlayAgainEnabled(false); }};
    run(request);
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

/// Everybody has booked, so a player who is active again has reset the session for the next game.
void PlayAgainTaskManager::runMonitorStateStarted() {
    SessionTable& table = view_.showSessionTable();
    table.addEventListener(SessionTableEvent::CLICK_SESSION_EXIT, this, &PlayAgainTaskManager::runDeactivateUser);
    table.updateUsersDuringSubscriptionPhase();

    const auto request = make<StatesRequest>(StatesRequest::STATE_STARTED);
    request->taskIncomplete = {&table, [&table] { table.updateUsersAfterSubscriptionPhase(); }};
    request->taskComplete = {this, &PlayAgainTaskManager::runReadFiguresAtDeal};
    request->taskAbort = request->taskError = {this, &PlayAgainTaskManager::runDeactivateUser};
    run(request);
}

/// Everybody has booked the game just played, and nobody can have booked the next one yet. Without these figures the
/// next result screen would have only the states to go by, which a quicker player's reset hides; so a missing reply
/// is asked for again, for as long as the player stays.
void PlayAgainTaskManager::runReadFiguresAtDeal() {
    const auto request = make<SessionFiguresGetRequest>();
    request->taskComplete = {this, [this, read = request.get()] {
                                 Session::instance()->figuresAtDeal = read->figures();
                                 startGame();
                             }};
    request->taskAbort = {this, [read = request.get()] { read->start(); }};
    request->taskError = {this, &PlayAgainTaskManager::runDeactivateUser};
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
