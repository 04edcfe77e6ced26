/*
 * Books the finished game for every seat, lays out the result and then hands control to two task
 * chains that call back into the screen. createResult() runs first and starts the upload and watch
 * chain, which ends the busy state, fills table rows and enables "Play again". playAgain() stops
 * that chain and starts the second one, which puts the session table on the page. Back and the
 * quit meet in leaveTheSession(), which stops both chains before the session is left. The flag
 * playAgainWithdrawn_ overrules later attempts to enable the button.
 */
#include "online/results/OnlineGameOver.h"

#include "display/controls/Scroller.h"
#include "foundation/localization/Localization.h"
#include "game/players/PlayerSet.h"
#include "online/lobby/SessionTable.h"
#include "online/results/GameOverTaskManagers.h"
#include "online/session/Session.h"
#include "screens/results/ResultBoxes.h"
#include "screens/results/ResultTable.h"
#include "screens/stats/StatsRows.h"
#include "screens/stats/progress/PlayersRating.h"
#include "table/looks/PlayerLookSet.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/frame/TopBar.h"

namespace fennick::online {

using namespace screens;
using game::PlayerSet;
using toolkit::BoxRow;

namespace {

/// The online score has one slot for all its games.
constexpr int SCORE_INDEX = 0;

/// Books the game for every seat, and into the score of the account that played it, if given, which is the one that is
/// uploaded.
void bookGame(const PlayerSet& players, const game::RanvelPlayer* winner, int mySeat, accounts::Score* myScore) {
    // Each seat's own copy of the score is booked, and myScore besides, since it is a separate
    // object. Passing the seat's copy as myScore would count the game twice for that seat.
    for (const auto& player : players.players()) {
        const int points = players.determineActualPointsAt(player->order, winner);
        player->userAccount.onlineScore.addAt(points, SCORE_INDEX, !winner);
        if (player->order == mySeat && myScore)
            myScore->addAt(points, SCORE_INDEX, !winner);
    }
}

} // namespace

OnlineGameOver::OnlineGameOver() : ResultScreen(textId("Online game"), true) {}

void OnlineGameOver::createResult() {
    const PlayerSet& players = PlayerSet::instance();
    const game::RanvelPlayer* winner = players.determinePlayerWhoWon();
    const auto session = Session::instance();
    const int mySeat = session ? session->ownSeat.seat : game::INDEX_OUT_OF_RANGE;
    // An account signed on over the advert has no part in the game, so the seat's copy shows it.
    accounts::UserAccount* account = session ? session->ownAccount() : nullptr;
    const game::RanvelPlayer* me = players.getPlayerAt(mySeat);
    // The account's score comes first, then the seat's copy, and null when this device has no
    // seat. Whichever is chosen, bookGame() books the game into it exactly once.
    const accounts::Score* score = account ? &account->onlineScore : me ? &me->userAccount.onlineScore : nullptr;
    // Read before bookGame(), because score points at the very object that is booked. With 120
    // points before and 15 won, the rating runs from 120 to 135; read afterwards, both ends would
    // be 135.
    const std::uint32_t pointsBefore = score ? score->totalPoints() : 0;
    bookGame(players, winner, mySeat, account ? &account->onlineScore : nullptr);

    if (score)
        showResultOf(*score, pointsBefore, winner, mySeat);
    else
        showGameWithoutSeat(winner);

    setPlayAgainEnabled(false);
    topBar().button().setEnabled(false);
    showBusyIndicator();
    // The chain starts last, when the rows and ranks that it fills through this screen have been
    // created.
    gameOverTaskManager_ = make<GameOverTaskManager>(*this);
    gameOverTaskManager_->runUpdateOnlineScore();
}

void OnlineGameOver::showResultOf(const accounts::Score& score, std::uint32_t pointsBefore,
                                  const game::RanvelPlayer* winner, int mySeat) {
    const Outcome outcome = outcomeOf(score.actualPoints, !winner);
    const auto myResult = make<MyResult>(outcome, score.actualPoints);
    const auto streaks = make<Streaks>(score, outcome);
    // LOST is taken to mean that somebody else won: winner is dereferenced here without a check,
    // so outcomeOf() must keep LOST apart from a draw.
    if (outcome == Outcome::LOST) {
        const auto& look = table::lookOfSeat(winner->order);
        headline().addBox(make<PlayersResult>(look.activatedColors(), winner->userAccount.onlineScore.actualPoints));
        headline().addBox(myResult);
    } else {
        headline().addBox(myResult, BoxRow::Width::NATURAL);
        headline().addBox(streaks);
    }

    const auto row = page().add<BoxRow>();
    playersRating_ = row->addBox(make<PlayersRating>(), BoxRow::Width::NATURAL);
    // The rating gets both totals now but stays hidden until
    // hideBusyIndicatorAndShowPlayersRating() animates it.
    playersRating_->initializeContent(pointsBefore, score.totalPoints());
    playersRating_->hideContent();
    const auto standings = row->addStack();
    resultTable_ = standings->add<ResultTable>();
    resultTable_->setFullWidth();
    // Creates a row for each seat; the scores come later through fillRowsOf(), as the seats are
    // known to have booked.
    resultTable_->createAll(PlayerSet::instance().length(), mySeat);
    // The winner's box has taken their place in the headline.
    if (outcome == Outcome::LOST)
        standings->addElement(streaks);
    myRanks_ = standings->add<MyRanks>();
}

/// This device had no seat in the game, say because the session was reset before the screen: it can tell only how the
/// game ended, books nothing of its own, and cannot play again.
void OnlineGameOver::showGameWithoutSeat(const game::RanvelPlayer* winner) {
    if (winner) {
        headline().addBox(make<PlayersResult>(table::lookOfSeat(winner->order).activatedColors(),
                                              winner->userAccount.onlineScore.actualPoints));
    } else {
        headline().addBox(make<MyResult>(Outcome::DRAW, 0));
    }
    // The ranks are created here too, because myRanks() dereferences them unconditionally. The
    // rating and the result table stay null, which is why their users check for them.
    myRanks_ = page().add<MyRanks>();
    removePlayAgainButton();
}

void OnlineGameOver::hideBusyIndicatorAndShowPlayersRating() {
    hideBusyIndicator();
    topBar().button().setEnabled(true);
    if (playersRating_)
        playersRating_->animate();
}

void OnlineGameOver::fillRows(const Bookings& bookings) {
    fillRowsOf([&bookings](int seat) { return bookings.of(seat); });
}

void OnlineGameOver::fillAllRows() {
    fillRowsOf([](int) { return true; });
}

// The figures come from this device's own booking of each seat, so the predicate decides only when
// a row is shown, not what it says. Filling a row again writes the same booking.
void OnlineGameOver::fillRowsOf(const std::function<bool(int)>& filled) {
    if (!resultTable_)
        return;
    for (const auto& player : PlayerSet::instance().players()) {
        if (filled(player->order))
            resultTable_->updateRowAt(player->order, player->userAccount.onlineScore);
    }
}

void OnlineGameOver::askToRepeat(toolkit::ServerConnectionProblem::Request request, const QString& message,
                                 Task<> repeat, Task<> cancel) {
    using Problem = toolkit::ServerConnectionProblem;
    // The two tasks move into the popup's handler, so they outlive this call. Any choice other
    // than CANCEL repeats the step.
    openPopup(make<Problem>(request, message),
              {this, [repeat = std::move(repeat), cancel = std::move(cancel)](const display::PopUpEvent& closed) {
                   if (Problem::choiceOf(closed) == Problem::CANCEL)
                       cancel();
                   else
                       repeat();
               }});
}

void OnlineGameOver::setPlayAgainEnabled(bool enabled) {
    playAgainButton().setEnabled(enabled && !playAgainWithdrawn_);
}

void OnlineGameOver::withdrawPlayAgain() {
    // The flag is set before the button is touched, so a late setPlayAgainEnabled(true) from a
    // chain still leaves it disabled.
    playAgainWithdrawn_ = true;
    setPlayAgainEnabled(false);
}

/// The button is offered only once every seat is known to have booked.
void OnlineGameOver::playAgain() {
    assert(gameOverTaskManager_->bookings().all());
    // The first chain's requests stop before the second chain begins, so that the two don't act on
    // the screen together. The first manager itself is kept, since leaving the session goes
    // through it.
    gameOverTaskManager_->stopAllRequests();
    playAgainTaskManager_ = make<PlayAgainTaskManager>(*this);
    playAgainTaskManager_->runResetSession();
}

SessionTable& OnlineGameOver::showSessionTable() {
    removePlayAgainButton();
    sessionTable_ = page().add<SessionTable>();
    sessionTable_->recreateAll();
    // Both the page and the scroller can change size, and either change alters the fit. The direct
    // call below covers the first layout, before any such event.
    for (display::Element* resized : std::initializer_list<display::Element*>{&page(), &scroller()})
        resized->addEventListener(display::ElementEvent::RESIZE, this, &OnlineGameOver::fitSessionTable);
    fitSessionTable();
    return *sessionTable_;
}

void OnlineGameOver::disableSessionTable() {
    if (!sessionTable_)
        return;
    // Only the flag is needed here, as showSessionTable() has already removed the button.
    playAgainWithdrawn_ = true;
    sessionTable_->updateUsersAfterSubscriptionPhase(true);
    sessionTable_->disableControls();
    sessionTable_->setEnabled(false);
}

// Needs sessionTable_, so it is registered as a listener only after the table has been created.
void OnlineGameOver::fitSessionTable() {
    sessionTable_->setExpandedView(toolkit::AdaptiveGroup::wide(stage()));
    contentContainer().scrollToTheBottom();
}

void OnlineGameOver::leave() {
    // Back is ignored while the screen is busy; onAppQuit() skips this check.
    if (!busy())
        leaveTheSession();
}

/// Closing the window is a way out as Back is, and also while the upload runs: its note keeps the game.
void OnlineGameOver::onAppQuit() {
    leaveTheSession();
}

void OnlineGameOver::leaveTheSession() {
    // Only the first call goes on, so Back followed by closing the window leaves the session once.
    if (std::exchange(leaving_, true))
        return;
    // Stopping comes before runDeactivateUser(), which starts its work on one of the managers
    // stopped here.
    stopAllRequests();
    setPlayAgainEnabled(false);
    if (sessionTable_)
        sessionTable_->disableControls();
    gameOverTaskManager_->runDeactivateUser();
}

void OnlineGameOver::stopAllRequests() {
    // The first manager is used unchecked, so createResult() must have run; the second exists only
    // after "Play again".
    gameOverTaskManager_->stopAllRequests();
    if (playAgainTaskManager_)
        playAgainTaskManager_->stopAllRequests();
}

} // namespace fennick::online
