#include "online/results/GameOverTaskManagers.h"

#include "accounts/Authentication.h"
#include "display/navigation/ViewNavigator.h"
#include "foundation/localization/Localization.h"
#include "online/UserState.h"
#include "online/lobby/SessionTable.h"
#include "online/results/OnlineGameOver.h"
#include "online/results/OnlineScoreUpload.h"
#include "online/results/SessionLeaving.h"
#include "online/session/SessionFiguresRequest.h"
#include "screens/results/ResultBoxes.h"
#include "table/controllers/GameMode.h"
#include "toolkit/popups/ServerConnectionProblem.h"

namespace fennick::online {

using accounts::Score;
using accounts::UserState;
using game::PlayerSet;
using StatesRequest = SessionGetUserStatesRequest;

namespace {

SessionFigures figuresAtDeal() {
    const auto session = Session::instance();
    return session ? takeFiguresAtDeal(*session) : SessionFigures{};
}

OwnSeat ownSeat() {
    const auto session = Session::instance();
    return session ? session->ownSeat : OwnSeat{};
}

/// What the account that played the game counts once the server holds its upload: its figures, with the game booked.
std::uint32_t ownGames() {
    const auto session = Session::instance();
    const accounts::UserAccount* account = session ? session->ownAccount() : nullptr;
    return account ? account->onlineScore.totalGames() : 0;
}

} // namespace

GameOverTaskManager::GameOverTaskManager(OnlineGameOver& view)
    : view_(view), ownSeat_(ownSeat()), bookings_(PlayerSet::instance(), figuresAtDeal(), ownSeat_, ownGames()) {}

// The watch runs beside the upload, since the upload's reply may come late or never although the score has arrived.
// While the screen watches, a run of the upload that ends not knowing is begun again, and its first attempt is the
// check; so a few seconds without the server do not keep the seat from booking.
//
// An account signed on over the advert cannot book the game, which its note keeps for the account that played it. The
// others would wait for the seat for ever, so the session goes once they have booked.
void GameOverTaskManager::runUpdateOnlineScore() {
    if (!ownSeat_.signedOn()) {
        endUpload();
        SessionLeaving::afterGame(Session::instance(), bookings_);
        return;
    }
    upload_ = make<OnlineScoreUpload>(bookings_.ownUpload());
    upload_->taskComplete = then([this] {
        if (scoreArrived_)
            return;
        left_ = left_ || upload_->left();
        noteScoreArrived();
        takeNoteOfBookings();
    });
    upload_->taskAbort = then([this] {
        endUpload();
        if (!scoreArrived_)
            upload_->resume();
        if (upload_->sessionGone())
            takeNoteOfBookings();
    });
    upload_->taskError = then([this] {
        endUpload();
        view_.askToRepeat(toolkit::ServerConnectionProblem::SCORE_UPDATING,
                          translate("The update of the user account statistics has failed!"),
                          {this, [this] { upload_->resume(); }});
    });
    upload_->start();
    runWatchBookings();
}

void GameOverTaskManager::endUpload() {
    if (std::exchange(uploadEnded_, true))
        return;
    view_.hideBusyIndicatorAndShowPlayersRating();
    fillRows();
}

/// The one place where this device learns that the server has booked its score, or that a count leaves it unsent:
/// from the upload's answer or check, or from the figures that the watch reads while no attempt is in flight. No
/// attempt follows; the answer, the check and the watch's count have settled the note of the game.
///
/// A score left unsent does not make the seat inactive, as an arrival does, and the others would wait for the seat:
/// its state tells them. "Play again" waits for the state's end, since a copy of it that the server acted on after
/// the reset would stop the next game.
void GameOverTaskManager::noteScoreArrived() {
    upload_->stop();
    bookings_.noteBooked(ownSeat_.seat);
    endUpload();
    if (!left_) {
        scoreArrived_ = true;
        return;
    }
    if (std::exchange(stateSent_, true))
        return;
    const Task<> told{this, [this] {
                          scoreArrived_ = true;
                          takeNoteOfBookings();
                      }};
    updateUserState(UserState::INACTIVE, told, told);
}

// Both polls go on after a missing reply, which tells nothing. A refusal, which means that the session has gone, ends
// one; the other may still tell. Once both are refused, nothing more is to be learnt: a player who left once this seat
// was seen booked may have removed the session before this device saw that player's own seat booked.
void GameOverTaskManager::runWatchBookings() {
    const auto states = make<StatesRequest>(StatesRequest::STATE_FINISHED);
    states->taskIncomplete = states->taskComplete = {this, [this, poll = states.get()] { onStatesRead(*poll); }};
    states->taskAbort = {this, [poll = states.get()] { poll->start(); }};
    states->taskError = {this, &GameOverTaskManager::notePollRefused};
    run(states);

    const auto figures = make<SessionFiguresGetRequest>();
    figures->delayBeforeStart = server::RequestBase::DEFAULT_DELAY;
    figures->taskComplete = {this, [this, poll = figures.get()] { onFiguresRead(*poll); }};
    figures->taskAbort = {this, [poll = figures.get()] { poll->start(); }};
    figures->taskError = {this, &GameOverTaskManager::notePollRefused};
    runBeside(figures);
}

void GameOverTaskManager::notePollRefused() {
    if (++pollsRefused_ == NUM_POLLS)
        takeNoteOfBookings();
}

/// A poll for "finished" goes on by itself while some player is active, but a seat may be offline instead.
void GameOverTaskManager::onStatesRead(StatesRequest& poll) {
    bookings_.noteStates(PlayerSet::instance());
    if (takeNoteOfBookings() && !poll.running())
        poll.start();
}

void GameOverTaskManager::onFiguresRead(SessionFiguresGetRequest& poll) {
    takeNoteOfFigures(poll.figures());
    bookings_.noteFigures(poll.figures());
    left_ = left_ || bookings_.ownUpload().fateIn(poll.figures()) == OwnUpload::Fate::LEFT;
    if (takeNoteOfBookings())
        poll.start();
}

/// The rows show the seats known to have booked. "Play again" waits for all of them, and also for an attempt of the
/// upload that is still in flight: a copy that the server acted on after the reset would mark the player inactive
/// again, and the others would start the next game without the player.
bool GameOverTaskManager::takeNoteOfBookings() {
    if (bookings_.of(ownSeat_.seat) && !scoreArrived_ && !upload_->inFlight())
        noteScoreArrived();
    fillRows();
    if (pollsRefused_ == NUM_POLLS) {
        // An upload under way goes on without the session, and the screen's end waits for it: its answer, or a check
        // that has found the session gone and leaves the game to the next sign-on.
        if (scoreArrived_ || upload_->sessionGone())
            endWithSessionGone();
        return false;
    }
    if (!bookings_.all() || !scoreArrived_)
        return true;
    run(nullptr);
    runGetRanks();
    return false;
}

void GameOverTaskManager::fillRows() {
    view_.fillRows(bookings_);
}

void GameOverTaskManager::runGetRanks() {
    const Task<> next = then([this] { offerPlayAgain(); });
    view_.myRanks().request(Score::ONLINE, next, next);
}

/// The poll withdraws "Play again" for good when the session has gone, as it does when another player leaves. A missing
/// reply tells nothing.
void GameOverTaskManager::offerPlayAgain() {
    view_.setPlayAgainEnabled(true);
    const auto request = make<StatesRequest>(StatesRequest::STATE_STARTED);
    request->taskAbort = {this, [poll = request.get()] { poll->start(); }};
    request->taskError = {this, &GameOverTaskManager::endWithSessionGone};
    run(request);
}

/// The game has ended by the rules and is booked, so a session that goes takes nothing from it: the screen ends without
/// a word. Nothing more can be learnt of who has booked, so every row shows what this device has booked for its seat,
/// seen booked or not, and no seat's state is set. There is nothing left to leave, and Back goes at once.
void GameOverTaskManager::endWithSessionGone() {
    if (std::exchange(sessionGone_, true))
        return;
    run(nullptr);
    endUpload();
    if (const auto session = Session::instance())
        session->left = true;
    view_.fillAllRows();
    view_.withdrawPlayAgain();
}

/// The leaving goes on behind the first view, and holds the quit.
void GameOverTaskManager::runDeactivateUser() {
    stopAllRequests();
    if (upload_)
        upload_->stop();
    SessionLeaving::afterGame(Session::instance(), bookings_);
    view_.navigator()->popToFirstView();
}

/// The same request is started again after "Repeat", so that it checks first whether the reset has arrived.
void PlayAgainTaskManager::runResetSession() {
    if (!reset_) {
        reset_ = make<SessionResetRequest>();
        reset_->taskComplete = {this, &PlayAgainTaskManager::runMonitorStateStarted};
        reset_->taskAbort = {this, [this] {
                                 view_.askToRepeat(toolkit::ServerConnectionProblem::SESSION_RESETTING, {},
                                                   {this, &PlayAgainTaskManager::runResetSession},
                                                   {this, &PlayAgainTaskManager::runDeactivateUser});
                             }};
    }
    run(reset_);
}

/// Everybody has booked, so a player who is active again has reset the session for the next game. Only a refusal,
/// which means that the session has gone, leaves it; a missing reply tells nothing.
///
/// This device has reset, so only a copy of its score that the server acted on after that, once the app had stopped
/// waiting for it, makes its own seat inactive again. Then nobody's next game can start, and the session goes. The
/// game just played is booked by everybody either way, so nothing is told: the table shows who was not ready.
void PlayAgainTaskManager::runMonitorStateStarted() {
    SessionTable& table = view_.showSessionTable();
    table.addEventListener(SessionTableEvent::CLICK_SESSION_EXIT, this, &PlayAgainTaskManager::runDeactivateUser);
    table.updateUsersDuringSubscriptionPhase();

    const auto request = make<StatesRequest>(StatesRequest::STATE_STARTED);
    request->taskIncomplete = {this, [this, &table] {
                                   table.updateUsersAfterSubscriptionPhase();
                                   const auto session = Session::instance();
                                   const game::RanvelPlayer* me =
                                       session ? session->playerSet().getPlayerAt(session->ownSeat.seat) : nullptr;
                                   if (me && Bookings::shownByState(*me))
                                       runDeactivateUser();
                               }};
    request->taskComplete = {this, &PlayAgainTaskManager::runReadFiguresAtDeal};
    request->taskAbort = {this, [poll = request.get()] { poll->start(); }};
    request->taskError = {this, &PlayAgainTaskManager::runDeactivateUser};
    run(request);
}

/// Everybody has booked the game just played, and nobody can have booked the next one yet. Without these figures the
/// next result screen has only the states to go by, which a quicker player's reset hides; but a server that gives
/// none within the retries must not keep this player from the game that the others deal, so they are read on during
/// the game.
void PlayAgainTaskManager::runReadFiguresAtDeal() {
    const auto request = make<SessionFiguresGetRequest>();
    request->taskComplete = {
        this, [this, read = request.get()] { startGame(read->everyoneActive() ? read->figures() : SessionFigures{}); }};
    request->taskAbort = {this, [this] { startGame({}); }};
    request->taskError = {this, &PlayAgainTaskManager::runDeactivateUser};
    run(request);
}

/// The screen goes before the next frame, so the last tick is not drawn. The figures of the deal before are of no use
/// for this one.
void PlayAgainTaskManager::startGame(SessionFigures atDeal) {
    const auto session = Session::instance();
    setFiguresAtDeal(*session, std::move(atDeal));
    if (session->figuresAtDeal.empty())
        readFiguresAtDeal(session);
    table::GameMode::navigateToGame(table::GameMode::RESTART_ONLINE_GAME);
}

/// Everybody has booked the game, so the session goes at once.
void PlayAgainTaskManager::runDeactivateUser() {
    stopAllRequests();
    view_.disableSessionTable();
    SessionLeaving::atOnce(Session::instance());
}

} // namespace fennick::online
