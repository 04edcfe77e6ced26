/*
 * Carries one game from the opening of its screen to the way out. The busy indicator covers the
 * wait until the undo manager calls back; then the controller starts the game, and PlayerSet
 * reports one of two events: ready, which builds the table and hands it to a new TurnLoop, or
 * aborted, which builds it only to stand behind a warning. In the other direction the controller
 * calls the view through IGameView. stopped_ is set for good by whichever end comes first, and
 * leaving_ lets the exit that waits for the advert happen a single time.
 */
#include "table/play/Game.h"

#include "display/navigation/ViewNavigator.h"
#include "foundation/localization/Localization.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "table/bars/GameBar.h"
#include "table/controllers/GameControllerBase.h"
#include "table/controllers/GameMode.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/media/CardSupplier.h"
#include "table/play/GameTable.h"
#include "table/play/TurnLoop.h"
#include "table/popups/AbortOrContinueGame.h"
#include "table/undo/UndoLastMoveManager.h"
#include "toolkit/placements/InterstitialAdHandler.h"

namespace fennick::table {

using namespace display;
using game::GameEvent;
using game::GameLogging;
using game::PlayerSet;

namespace {

/// A frame with the cloth behind it, and neither a top bar nor a banner.
class GameContainer final : public toolkit::ViewContainerBase {
    // Index 0 of the parent lies beneath the container itself, which is how the cloth gets behind
    // the frame.
    void createBackground() override { parentView()->addElementAt(GamblingTableColorSet::createBackgroundGroup(), 0); }
};

} // namespace

Game::Game() : ScreenBase(make<GameContainer>(), Ground::DARK) {}

void Game::initialize() {
    // The controller gets a weak pointer because the game owns the controller; strong pointers
    // both ways would keep the two alive for ever.
    controller_ = GameMode::instantiateGameController(weak(this));
    table_ = content().add<GameTable>(controller_);
    contentContainer().addEventListener(ElementEvent::UPDATE_COMPLETE, this, &Game::fitTable);
}

toolkit::ViewContainerBase& Game::viewContainerBase() const {
    return ScreenBase::viewContainerBase();
}

// The content area keeps its size while the busy indicator has taken the table's place in it.
void Game::fitTable() {
    // Just the side insets are taken off: a content area of 400 by 700 with 10 on either side
    // gives a table of 380 by 700.
    const Padding& insets = contentContainer().padding();
    table_->fit(contentContainer().size() - QSizeF(insets.left + insets.right, 0));
}

void Game::onCreationComplete() {
    showBusyIndicator();
    UndoLastMoveManager::possiblyLoadRewardedVideoAdBeforeTheGameStarts({this, &Game::startGame});
}

void Game::onActivate() {
    controller_->runAfterViewActivated();
}

void Game::onDeactivate() {
    stop();
    controller_->runAfterViewDeactivated();
    CardSupplier::instance().dropRenderings();
}

void Game::onBackKeyPressed(const Event& event) {
    if (!stopped_ && controller_->handleBackKey())
        return event.preventDefault();
    stop();
    // Otherwise the same warning would come back at every continue.
    emptyBrokenSavedGame();
    // Popping the view now would skip the result screen, which moves a finished game to the account.
    leave();
}

/// A game that has ended there deals and takes no more moves, even before its first deal. After a game that has ended
/// by the rules, over the advert or with the result screen on its way, no result screen follows.
void Game::onAppQuit() {
    // A running game for which endAtQuit() returns false is left as it is, since the second branch
    // needs a game that has already stopped.
    if (!stopped_ && controller_->endAtQuit())
        stop();
    else if (stopped_ && !controller_->aborted())
        controller_->quitBeforeGameOver();
}

void Game::startGame() {
    // The callback may come after the player has left the screen, and no game must start then.
    if (stopped_)
        return;
    PlayerSet& players = PlayerSet::instance();
    // Listening begins before the start, so that an event sent from within startGame() is not
    // missed.
    players.addEventListener(GameEvent::GAME_IS_READY, this, &Game::onGameIsReady);
    players.addEventListener(GameEvent::RESTORING_THE_GAME_ABORT, this, &Game::onRestoringAborted);
    controller_->startGame();
}

void Game::buildTable() {
    // The first of the two events ends the listening to both, because the table may be built just
    // once. The size has to be set before build().
    PlayerSet::instance().removeEventListeners(this);
    fitTable();
    table_->build(*this);
    hideBusyIndicator();
}

void Game::onGameIsReady() {
    buildTable();
    turnLoop_ = make<TurnLoop>(controller_, table_);
    if (controller_->continueTheGame())
        turnLoop_->resumeRestoredGame();
    else
        turnLoop_->startNewGame();
    table_->bar()->enableItemsPermanently();
}

void Game::onRestoringAborted() {
    restoreFailed_ = true;
    buildTable();
    showWarning(translate("An error occurred while restoring the saved game! The game can therefore not be continued."),
                {this, &Game::giveUpSavedGame});
}

void Game::giveUpSavedGame() {
    emptyBrokenSavedGame();
    navigator()->popToFirstView();
}

void Game::emptyBrokenSavedGame() {
    // The closed warning and the back key both lead here. The flag makes the later call do
    // nothing, and keeps a saved game that was restored properly from being emptied.
    if (!std::exchange(restoreFailed_, false))
        return;
    GameLogging::instance().emptySavedGame();
    controller_->setContinueTheGame(false);
}

void Game::changeActivePlayer() {
    turnLoop_->beginTurn();
}

void Game::openAbortOrContinueGame() {
    // An earlier question goes first, so that this screen has no more than one open.
    closeAbortOrContinueGame();
    const auto question = make<AbortOrContinueGame>();
    abortOrContinueCallout_ = question;
    const auto onClose = [this](const PopUpEvent& closed) {
        // A callout that closes without data counts as a wish to go on.
        if (closed.dataOr(false))
            controller_->exitGame(true);
    };
    openPopup(question, {this, onClose});
}

void Game::closeAbortOrContinueGame() {
    if (const auto question = std::exchange(abortOrContinueCallout_, {}).lock())
        viewContainerBase().dismissPopup(*question);
}

display::Callout* Game::abortOrContinueGame() const {
    // A callout can be closed while something still owns it, so a pointer that locks is not proof
    // that the question is showing.
    const auto question = abortOrContinueCallout_.lock();
    return question && question->isOpen() ? question.get() : nullptr;
}

void Game::enablePlayerSkin() {
    table_->enableInput();
}

void Game::disablePlayerSkin() {
    table_->disableInput();
}

void Game::enablePlayerSkinAndHideBusyIndicator() {
    hideBusyIndicator();
    enablePlayerSkin();
}

void Game::disablePlayerSkinAndHideBusyIndicator() {
    hideBusyIndicator();
    disablePlayerSkin();
}

// An undo runs the move backwards, so its source is the pile on which the move ended, and its
// target the pile from which the card came. Both need an undone activity in the log.
std::shared_ptr<CardSkin> Game::getSourceOfUndoLastMove() {
    const game::Activity& undone = GameLogging::instance().undoneActivity().value();
    if (undone.move().goesToSequence())
        return table_->skin().updateTopmostCardOfSequenceIfNecessary(undone.toIndex, *undone.card);
    return table_->endOf(undone.move(), *undone.player());
}

std::shared_ptr<CardSkin> Game::getTargetOfUndoLastMove() {
    const game::Activity& undone = GameLogging::instance().undoneActivity().value();
    return table_->startOf(undone.move(), *undone.player());
}

void Game::completeSourceOfUndoLastMove() {
    table_->redraw();
    table_->showHourglass(true);
}

void Game::stop() {
    if (std::exchange(stopped_, true))
        return;
    controller_->setActiveView({});
    // There is no turn loop before the game is ready, nor after a failed restore.
    if (turnLoop_)
        turnLoop_->stop();
    table_->stop();
    closeAbortOrContinueGame();
}

void Game::prepareExit() {
    if (stopped_)
        return;
    stop();
    // Set before the request, because leave() does nothing without it and may be called back at
    // once.
    leaving_ = true;
    toolkit::InterstitialAdHandler::request(controller_->aborted() ? "GameAbort" : "GameOver", *this,
                                            {this, &Game::showBusyIndicator}, {this, &Game::leave});
}

// Called when the advert is over and by the back key; whichever comes first navigates, and the
// other finds the flag cleared. An aborted game, or one without a result screen, goes back to the
// first view.
void Game::leave() {
    if (!std::exchange(leaving_, false))
        return;
    const ViewFactory resultScreen = controller_->gameOverClassType();
    if (controller_->aborted() || !resultScreen)
        navigator()->popToFirstView();
    else
        navigator()->pushView(resultScreen);
}

} // namespace fennick::table
