#include "online/lobby/StartGameTaskManager.h"

#include "foundation/localization/Localization.h"
#include "online/GameServerError.h"
#include "online/UserState.h"
#include "online/lobby/SessionTable.h"
#include "online/lobby/StartOnlineGame.h"
#include "online/session/SessionRequests.h"
#include "table/controllers/GameMode.h"

namespace fennick::online {

namespace {

/// A server need not mark the player's own session; its seats tell as well.
void joinListedSession() {
    const auto& sessions = SessionSet::instance().sessions;
    const auto own = std::ranges::find_if(sessions, [](const auto& each) { return each->playerSet().myIndex() >= 0; });
    if (own != sessions.end())
        Session::setInstance(*own);
}

} // namespace

void StartGameTaskManager::initialize() {
    // What an earlier visit or game has left may be another account's by now.
    Session::setInstance(nullptr);
    SessionSet::instance() = {};

    SessionTable& table = view_.sessionTable();
    table.addEventListener(SessionTableEvent::CLICK_PENDING_SESSIONS_UPDATE, this,
                           [this](const SessionTableEvent& click) { runGetPendingSessionsAt(click.page); });
    table.addEventListener(SessionTableEvent::CLICK_SESSION_CREATE, this, &StartGameTaskManager::runCreateSession);
    table.addEventListener(SessionTableEvent::CLICK_SESSION_JOIN, this, &StartGameTaskManager::runSubscribeToSession);
    table.addEventListener(SessionTableEvent::CLICK_SESSION_EXIT, this, [this] {
        runRemoveSessionAndQuit({this, &StartGameTaskManager::returnToList});
    });
}

void StartGameTaskManager::runGetPendingSessionsAt(std::uint32_t page) {
    SessionSet::instance().paginator.requestedPage = page;
    const auto request = make<PendingSessionsGetRequest>();
    const auto showPage = [this] {
        if (!Session::joined())
            joinListedSession();
        updateTableWithPendingSessions(true);
    };
    request->taskComplete = {this, showPage};
    request->taskAbort = {this, [this] { updateTableWithPendingSessions(false); }};
    run(request);
}

void StartGameTaskManager::updateTableWithPendingSessions(bool reached) {
    view_.showConnectionProblem(!reached);
    if (Session::joined())
        runGetSession();
    else
        view_.sessionTable().recreateAll();
}

void StartGameTaskManager::runOrGiveUp(const std::shared_ptr<server::RequestBaseIncludingErrorResponse>& request) {
    request->taskAbort = request->taskError = {this, &StartGameTaskManager::openGameCannotBeStarted};
    run(request);
}

void StartGameTaskManager::runCreateSession() {
    view_.setChangeButtonEnabled(false);
    const auto request = make<SessionCreateRequest>();
    request->taskComplete = {this, [this] { updateTableWithPendingSessions(true); }};
    runOrGiveUp(request);
}

void StartGameTaskManager::runSubscribeToSession(const SessionTableEvent& click) {
    view_.setChangeButtonEnabled(false);
    const auto request = make<SessionSubscribeRequest>(click.session);
    const auto join = [this, session = click.session] {
        Session::setInstance(session);
        updateTableWithPendingSessions(true);
    };
    request->taskComplete = {this, join};
    runOrGiveUp(request);
}

void StartGameTaskManager::runGetSession() {
    view_.showJoinedSession();
    const auto request = make<SessionGetRequest>();
    request->taskStateChange = {&view_.sessionTable(), &SessionTable::updateUsersDuringSubscriptionPhase};
    request->taskComplete = {this, &StartGameTaskManager::runActivateUser};
    runOrGiveUp(request);
}

void StartGameTaskManager::runActivateUser() {
    view_.sessionTable().updateUsersDuringSubscriptionPhase();
    updateUserState(accounts::UserState::ACTIVE, then([this] { runMonitorStateStarted(); }),
                    then([this] { openGameCannotBeStarted(); }));
}

void StartGameTaskManager::runMonitorStateStarted() {
    const auto request = make<SessionGetUserStatesRequest>(SessionGetUserStatesRequest::STATE_STARTED);
    request->taskComplete = {this, &StartGameTaskManager::playTheGame};
    runOrGiveUp(request);
}

void StartGameTaskManager::playTheGame() {
    playing_ = true;
    table::GameMode::navigateToGame(table::GameMode::START_ONLINE_GAME);
}

void StartGameTaskManager::openGameCannotBeStarted() {
    // A session that the server no longer knows has been emptied, and there is nothing to return to or to remove.
    if (Session::joined() && !Session::instance()->valid())
        Session::setInstance(nullptr);
    view_.sessionTable().disableControls();
    view_.openPopup(make<GameServerError>(translate("The game cannot be started!")),
                    {this, &StartGameTaskManager::returnToList});
}

void StartGameTaskManager::returnToList() {
    view_.showOnlineGameOptions();
    view_.setChangeButtonEnabled(true);
    runGetPendingSessionsAt(0);
}

void StartGameTaskManager::runRemoveSessionAndQuit(Task<> quit) {
    stopAllRequests();
    if (!Session::joined() || playing_)
        return quit();

    const auto request = make<SessionRemoveRequest>();
    request->taskComplete = request->taskAbort = then(std::move(quit));
    request->start();
    Session::setInstance(nullptr);
}

} // namespace fennick::online
