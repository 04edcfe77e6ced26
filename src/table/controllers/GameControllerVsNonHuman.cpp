/*
 * Runs a game of one person against computer players by filling in steps of GameControllerBase.
 * The choice between a new and a continued game is stored first, and dealing reads it later to
 * deal cards or to restore the logged game. The game log carries the saved state: it is exported
 * as the person's turns end and on an early exit, and emptied when a result is booked. An undo
 * starts at the game bar, passes through the undo manager and comes back here to be shown and paid
 * for.
 */
#include "table/controllers/GameControllerVsNonHuman.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "game/computer/NonHumanRanvelPlayer.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "table/bars/GameBar.h"
#include "table/controllers/GameMode.h"
#include "table/looks/PlayerLookSet.h"
#include "table/popups/EarnUndoLastMoves.h"
#include "table/undo/UndoLastMove.h"
#include "table/undo/UndoLastMoveManager.h"
#include "toolkit/frame/ViewContainerBase.h"
#include "toolkit/popups/Warning.h"

namespace fennick::table {

using namespace game;
using toolkit::Symbols;

namespace {
constexpr int SEAT_OF_HUMAN = 0;
}

void GameControllerVsNonHuman::initialize() {
    // createGameBar() dereferences the undo manager, so this has to run before it.
    undoManager_ = make<UndoLastMoveManager>(*this);
    undoAnimation_ = make<UndoLastMove>(*this);
}

RanvelPlayer* GameControllerVsNonHuman::playerInDragAndDropArea() const {
    return PlayerSet::instance().getPlayerAt(SEAT_OF_HUMAN);
}

bool GameControllerVsNonHuman::faceUpHandCardsOf(const RanvelPlayer& player, bool) const {
    return player.isHuman;
}

int GameControllerVsNonHuman::activePlayerIndex() const {
    const RanvelPlayer* active = PlayerSet::instance().activePlayer();
    // INDEX_OUT_OF_RANGE stands for no active player, so test for it before using the result as a
    // seat.
    return active ? active->order : INDEX_OUT_OF_RANGE;
}

bool GameControllerVsNonHuman::isMyTurn() const {
    const RanvelPlayer* active = PlayerSet::instance().activePlayer();
    return active && active->isHuman;
}

display::ViewFactory GameControllerVsNonHuman::gameOverClassType() const {
    return GameMode::factories().gameOverVsNonHuman;
}

void GameControllerVsNonHuman::initializeCardsDependingOnGameOptions(bool continueGame) {
    GameLogging& logging = GameLogging::instance();
    GameOptions& options = GameOptions::instantiate(false);
    if (!continueGame) {
        logging.reset();
        options.determineFromSettings();
    } else if (logging.gameOptions.valid()) {
        // Otherwise the file is unusable, and the defaults serve to draw a table behind the warning.
        options.duplicateFrom(logging.gameOptions);
    }
    // The flag stays true even when the logged options are invalid, so deal() still goes to
    // restoreGame().
    setContinueTheGame(continueGame);
    GameControllerBase::initializeCardsDependingOnGameOptions(continueGame);
}

std::shared_ptr<RanvelPlayer> GameControllerVsNonHuman::createPlayer(int order) {
    if (order == SEAT_OF_HUMAN) {
        labelSeat(order, translate("Me"), Symbols::PLAYER);
        return make<RanvelPlayer>();
    }
    labelSeat(order, lookOfSeat(order).name(), Symbols::ROBOT);
    return make<NonHumanRanvelPlayer>();
}

std::shared_ptr<GameBar> GameControllerVsNonHuman::createGameBar() {
    const auto bar = make<GameBarVsNonHuman>();
    bar->undoItem().onClick(undoManager_.get(), &UndoLastMoveManager::prepareAndExecute);
    // The lambda refers to the bar without owning it, so it must not run after the bar has gone.
    undoManager_->taskAfterExecution = {bar, [this, &bar = *bar] { showAndPayUndo(bar); }};
    return bar;
}

void GameControllerVsNonHuman::deal() {
    if (continueTheGame())
        GameLogging::instance().restoreGame();
    else
        GameControllerBase::deal();
}

void GameControllerVsNonHuman::startIdleTime() {
    // The cast is unchecked. It holds because createPlayer() makes a NonHumanRanvelPlayer for
    // every seat but 0, so call this only while one of those is active.
    static_cast<NonHumanRanvelPlayer*>(PlayerSet::instance().activePlayer())->makeMove();
}

void GameControllerVsNonHuman::changeActivePlayer() {
    // Tested before the base class passes the turn on, while the player whose turn ends is still
    // the active one.
    if (isMyTurn())
        GameLogging::instance().exportGameOptionsAndActivities();
    GameControllerBase::changeActivePlayer();
}

void GameControllerVsNonHuman::onExit() {
    GameLogging& logging = GameLogging::instance();
    // An aborted game is exported but not booked, and its log is not emptied, so that it can be
    // continued.
    if (aborted()) {
        logging.exportGameOptionsAndActivities();
        return;
    }
    // The result screen takes the booking over; until then, and whatever becomes of the app, the device holds it.
    logging.bookAndEmpty(PlayerSet::instance().resultOf(SEAT_OF_HUMAN));
    setContinueTheGame(false);
}

void GameControllerVsNonHuman::showAndPayUndo(GameBarVsNonHuman& bar) {
    undoAnimation_->startAnimationOfSource();
    // With an infinite stock the undo is still animated, but nothing is deducted.
    if (accounts::UndoLastMoveSet::infinite())
        return;
    accounts::UndoLastMoveSet& stock = accounts::Authentication::userAccount().undoLastMoveSet;
    stock.removeItem();
    stock.exportToSettings();
    bar.updateUndoItem();
}

void GameControllerVsNonHuman::openEarnReward() {
    const auto onClose = [this](const display::PopUpEvent& closed) {
        // A pop-up that closes without an answer counts as a refusal, and the input comes back at
        // once.
        if (closed.dataOr(false))
            undoManager_->showOrIgnoreVideoAd();
        else
            enableInput();
    };
    activeView()->viewContainerBase().openPopup(make<EarnUndoLastMoves>(), {this, onClose});
}

void GameControllerVsNonHuman::openWarningUndoIsNotPossible() {
    activeView()->viewContainerBase().openPopup(
        make<toolkit::Warning>(translate("It is not possible to undo the last move!")),
        {this, &GameControllerVsNonHuman::enableInput});
}

void GameControllerVsNonHuman::enableInput() {
    // A pop-up may close after the game has stopped, when there is no view left to enable.
    if (IGameView* view = activeView())
        view->enablePlayerSkin();
}

} // namespace fennick::table
