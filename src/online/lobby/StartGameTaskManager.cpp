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

// Both go on after the lobby has gone.

/// Ends the session for all its players, which is no longer the joined one.
void removeSession(std::shared_ptr<Session> session, const Task<>& then) {
    const auto request = make<SessionRemoveRequest>(std::move(session));
    request->taskComplete = request->taskAbort = then;
    request->start();
    Session::setInstance(nullptr);
}

/// Settles a new session that may have been opened: removes the one that the page of the user's own row shows. The
/// removal may follow the page, so the quit waits for that too.
void removeOwnListedSession(const Task<>& then) {
    SessionSet::instance().paginator.requestedPage = 0;
    const auto page = make<PendingSessionsGetRequest>();
    page->taskComplete = {processOwner(), [then] {
                              if (const auto own = SessionSet::instance().ownSession())
                                  return removeSession(own, then);
                              then();
                          }};
    page->taskAbort = then;
    page->start();
    page->holdTheQuit();
}

} // namespace

StartGameTaskManager::StartGameTaskManager(StartOnlineGame& view)
    : view_(view), create_(make<SessionCreateRequest>()) {}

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
            Session::setInstance(SessionSet::instance().ownSession());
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
    request->taskAbort = {this, &StartGameTaskManager::openGameCannotBeStarted};
    // The server does not have the player in the joined session, if there is one: it is gone, or full without the
    // player. Missing answers tell nothing, and the player still sits there.
    request->taskError = {this, [this] {
                              Session::setInstance(nullptr);
                              openGameCannotBeStarted();
                          }};
    run(request);
}

/// The page lists only sessions with a free seat, so a seat whose run ended not knowing is looked for by its own check.
/// Found, its session is the joined one in place of the tap; the tap goes on only where it is not.
void StartGameTaskManager::runOnceTheSeatIsKnown(std::function<void()> tap) {
    if (!seat_ || !seat_->arrivalUnknown())
        return tap();
    seat_->checkOnly = true;
    seat_->taskComplete = then([this, session = seat_->target()] { sitIn(session); });
    seat_->taskError = then(std::move(tap));
    seat_->taskAbort = then([this] { openGameCannotBeStarted(); });
    seat_->start();
}

/// Outside the chain's requests, so that leaving lets it end and learns from it what to remove.
void StartGameTaskManager::runCreateSession() {
    view_.setChangeButtonEnabled(false);
    runOnceTheSeatIsKnown([this] {
        create_->taskComplete = then([this] { updateTableWithPendingSessions(true); });
        create_->taskAbort = create_->taskError = then([this] { openGameCannotBeStarted(); });
        create_->start();
    });
}

/// Another tap on the session of a seat not known to be taken is the same request again, which checks before it asks.
void StartGameTaskManager::runSubscribeToSession(const SessionTableEvent& click) {
    view_.setChangeButtonEnabled(false);
    if (seat_ && seat_->arrivalUnknown() && seat_->target()->id == click.session->id)
        return runSeat();
    runOnceTheSeatIsKnown([this, session = click.session] {
        seat_ = make<SessionSubscribeRequest>(session);
        runSeat();
    });
}

/// Outside the chain's requests, as the new session's is. A refusal leaves the player in no session.
void StartGameTaskManager::runSeat() {
    seat_->checkOnly = false;
    seat_->taskComplete = then([this, session = seat_->target()] { sitIn(session); });
    seat_->taskAbort = seat_->taskError = then([this] { openGameCannotBeStarted(); });
    seat_->start();
}

void StartGameTaskManager::sitIn(std::shared_ptr<Session> session) {
    Session::setInstance(std::move(session));
    updateTableWithPendingSessions(true);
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
    startWait_.startOnce(START_PATIENCE, {this, &StartGameTaskManager::giveUpTheStart});
}

/// The session cannot begin without the players who have not come, so it goes for all before the player is told.
void StartGameTaskManager::giveUpTheStart() {
    stopAllRequests();
    view_.sessionTable().updateUsersAfterSubscriptionPhase(true);
    view_.sessionTable().disableControls();
    removeSession(Session::instance(), then([this] { openGameCannotBeStarted(); }));
}

void StartGameTaskManager::playTheGame() {
    startWait_.stop();
    playing_ = true;
    table::GameMode::navigateToGame(table::GameMode::START_ONLINE_GAME);
}

void StartGameTaskManager::openGameCannotBeStarted() {
    startWait_.stop();
    // A session that the server no longer knows has been emptied, and there is nothing to return to or to remove. Any
    // other joined one is taken up again by the next page, which cannot show it if it is full.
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

void StartGameTaskManager::runRemoveSessionAtQuit() {
    playing_ = false;
    runRemoveSessionAndQuit({});
}

void StartGameTaskManager::runRemoveSessionAndQuit(Task<> quit) {
    stopAllRequests();
    startWait_.stop();
    if (playing_)
        return quit();

    const Task<> done = then(std::move(quit));
    const bool creating = create_->running() || create_->inFlight();
    if (creating) {
        create_->taskComplete = {processOwner(), [done] { removeSession(Session::instance(), done); }};
        create_->taskError = done;
        create_->taskAbort = {processOwner(), [done] { removeOwnListedSession(done); }};
        create_->holdTheQuit();
    } else {
        // No tap can run while the new session is being opened, so no seat is then unsettled.
        Task<> settled = done;
        if (Session::joined())
            settled = {processOwner(), [session = Session::instance(), done] { removeSession(session, done); }};
        else if (create_->arrivalUnknown())
            settled = {processOwner(), [done] { removeOwnListedSession(done); }};
        settleTheSeatThen(std::move(settled));
    }
    // What there was to settle is settled by now or on its way.
    create_ = make<SessionCreateRequest>();
    seat_.reset();
}

/// A seat that may have been taken is removed as the joined session is, unless it is the joined one.
void StartGameTaskManager::settleTheSeatThen(Task<> settled) {
    const bool joinedThere = Session::joined() && seat_ && Session::instance()->id == seat_->target()->id;
    if (!seat_ || joinedThere || !(seat_->inFlight() || seat_->arrivalUnknown())) {
        // Nothing that it has sent may have taken a seat unseen.
        if (seat_)
            seat_->cancel();
        return settled();
    }
    seat_->checkOnly = true;
    seat_->taskComplete = {processOwner(), [session = seat_->target(), settled] { removeSession(session, settled); }};
    seat_->taskAbort = seat_->taskError = settled;
    if (!seat_->running() && !seat_->inFlight())
        seat_->start();
    seat_->holdTheQuit();
}

} // namespace fennick::online
