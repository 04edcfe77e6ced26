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

/// Marks the player inactive and, if the server can be reached, removes the session. It needs no screen to finish.
void leaveSession(const Task<>& done) {
    const auto removal = make<SessionRemoveRequest>();
    removal->taskComplete = removal->taskAbort = done;
    updateUserState(UserState::INACTIVE, {processOwner(), [removal] { removal->start(); }}, done);
}

} // namespace

void GameOverTaskManager::runUpdateOnlineScore() {
    const auto request = make<accounts::ScoreUpdateRequest>(Score::ONLINE);
    request->taskComplete = {this, &GameOverTaskManager::runMonitorStateFinished};
    request->taskAbort = {&view_, &OnlineGameOver::hideBusyIndicatorAndShowPlayersRating};
    run(request);
}

void GameOverTaskManager::runMonitorStateFinished() {
    view_.hideBusyIndicatorAndShowPlayersRating();
    const auto request = make<StatesRequest>(StatesRequest::STATE_FINISHED);
    request->taskIncomplete = {&view_, &OnlineGameOver::updateResultTable};
    request->taskComplete = {this, &GameOverTaskManager::runGetRanks};
    request->taskAbort = request->taskError = {this, &GameOverTaskManager::setUserStatesAndUpdateResultTable};
    run(request);
}

void GameOverTaskManager::runGetRanks() {
    const Task<> next = then([this] { offerPlayAgain(); });
    view_.myRanks().request(Score::ONLINE, next, next);
}

void GameOverTaskManager::setUserStatesAndUpdateResultTable() {
    for (const auto& player : game::PlayerSet::instance().players())
        player->userAccount.state = UserState::INACTIVE;
    offerPlayAgain();
}

void GameOverTaskManager::offerPlayAgain() {
    if (!view_.updateResultTable())
        return;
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
