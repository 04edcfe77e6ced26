#include "online/play/OnlineGameController.h"

#include "accounts/Authentication.h"
#include "accounts/PendingOnlineScore.h"
#include "foundation/localization/Localization.h"
#include "online/GameServerError.h"
#include "online/chat/MessageTransfer.h"
#include "online/chat/OnlineGameBar.h"
#include "online/play/ActivityTransfer.h"
#include "online/results/OnlineGameOver.h"
#include "online/results/SessionLeaving.h"
#include "online/session/SessionFiguresRequest.h"
#include "toolkit/frame/ViewContainerBase.h"

namespace fennick::online {

using game::PlayerSet;
using game::RanvelPlayer;
using toolkit::CloseHandler;
using toolkit::ServerConnectionProblem;

void OnlineGameController::initializeCardsDependingOnGameOptions(bool continueGame) {
    game::GameOptions::instantiate(true).duplicateFrom(session_->gameOptions);
    GameControllerBase::initializeCardsDependingOnGameOptions(continueGame);
}

std::shared_ptr<RanvelPlayer> OnlineGameController::createPlayer(int order) {
    const PlayerSet& players = session_->playerSet();
    labelSeat(order, players.externalNameOf(order), toolkit::Symbols::PLAYER);
    return players.players().at(order);
}

std::shared_ptr<table::GameBar> OnlineGameController::createGameBar() {
    auto bar = make<OnlineGameBar>();
    ChatItem& item = bar->chatItem();
    item.onClick(this, [this, &item] {
        item.hideCounterSticker();
        if (chat_)
            chat_->openTheChat();
    });
    gameBar_ = bar;
    return bar;
}

RanvelPlayer* OnlineGameController::playerInDragAndDropArea() const {
    return PlayerSet::instance().getPlayerAt(PlayerSet::instance().myIndex());
}

bool OnlineGameController::faceUpHandCardsOf(const RanvelPlayer& player, bool) const {
    return &player == playerInDragAndDropArea();
}

bool OnlineGameController::isMyTurn() const {
    return PlayerSet::instance().activePlayer() == playerInDragAndDropArea();
}

display::ViewFactory OnlineGameController::gameOverClassType() const {
    return display::viewFactory<OnlineGameOver>();
}

void OnlineGameController::deal() {
    left_ = false;
    session_->takeOwnSeat();
    moves_ = make<ActivityTransfer>(*this, session_);
    chat_ = make<MessageTransfer>(*this, session_);
    const auto showUnread = [this] {
        if (const auto bar = gameBar_.lock())
            bar->chatItem().updateSymbol(session_->messageSet.numUnread());
    };
    chat_->taskAfterReceiving = {this, showUnread};
    // Seat 0 comes last, unlike offline. The other devices deal in this order, and no card travels.
    PlayerSet::instance().startFillingReserveOfNextPlayerIfEmpty(0);
}

void OnlineGameController::startIdleTime() {
    if (moves_)
        moves_->startIdleTime();
}

/// Just going back would leave the others waiting for ever.
bool OnlineGameController::handleBackKey() {
    if (chat_ && chat_->chatIsOpen())
        chat_->closeTheChatIfNecessary();
    else if (failurePopup_.expired())
        abortGame();
    return true;
}

/// Closing the window is a way out as Back is, whatever pop-up is open. A game that has stopped, by the rules or
/// aborted, has nobody waiting for this player at the table.
bool OnlineGameController::endAtQuit() {
    if (!activeView())
        return false;
    stopTransfers();
    leaveTheSession();
    return true;
}

/// Over the advert, the session goes as the result screen's quit has it go, once the others have booked; the note keeps
/// the game, which nothing uploads at quit.
void OnlineGameController::quitBeforeGameOver() {
    SessionLeaving::afterGame(session_,
                              Bookings(session_->playerSet(), takeFiguresAtDeal(*session_), session_->ownSeat, 0));
}

void OnlineGameController::onExit() {
    stopTransfers();
    if (!aborted()) {
        // The result screen uploads the game after the advert; until the server has it, the device holds it.
        if (const accounts::UserAccount* account = session_->accountOfOwnSeat())
            accounts::PendingOnlineScore::instance().note(*account,
                                                          PlayerSet::instance().resultOf(session_->ownSeat.seat));
        return;
    }
    leaveTheSession();
}

/// Each way out of a game that has not ended comes here, closing the window too: the player's own at once, and the
/// others before the player is told. The session's end tells the others, whatever this player does next, even if that
/// is quitting the app.
void OnlineGameController::leaveTheSession() {
    session_->endGame();
    if (std::exchange(left_, true))
        return;
    session_->left = true;
    accounts::Authentication::userAccount().state = accounts::UserState::INACTIVE;
    make<SessionRemoveRequest>(session_)->start();
}

void OnlineGameController::stopTransfers() {
    dismissFailurePopup();
    if (chat_)
        chat_->closeTheChatIfNecessary();
    chat_.reset();
    moves_.reset();
    failed_.clear();
    for (const auto& watched : std::exchange(watched_, {})) {
        if (const auto request = watched.lock())
            request->cancel();
    }
}

void OnlineGameController::watch(const std::shared_ptr<SessionRequest>& request,
                                 ServerConnectionProblem::Request type) {
    std::erase_if(watched_, [](const auto& watched) { return watched.expired(); });
    watched_.push_back(request);
    request->taskError = {this, &OnlineGameController::openGameHasBeenAbortedPopup};
    const auto offerRepeat = [this, failed = request.get(), type] {
        failed_.push_back(shared(failed));
        openConnProblemPopup(type);
    };
    request->taskAbort = {this, offerRepeat};
}

void OnlineGameController::openConnProblemPopup(ServerConnectionProblem::Request type) {
    if (!failurePopup_.expired())
        return;
    chat_->closeTheChatIfNecessary();
    openFailurePopup(make<ServerConnectionProblem>(type), {this, &OnlineGameController::onClosingConnProblemPopup});
}

void OnlineGameController::onClosingConnProblemPopup(const display::PopUpEvent& closed) {
    failurePopup_.reset();
    if (ServerConnectionProblem::choiceOf(closed) == ServerConnectionProblem::CANCEL)
        return openGameHasBeenAbortedPopup();
    for (const auto& request : std::exchange(failed_, {}))
        request->start();
}

/// With the transfers stopped nothing can fail any more, so it opens once.
void OnlineGameController::openGameHasBeenAbortedPopup() {
    stopTransfers();
    leaveTheSession();
    openFailurePopup(make<GameServerError>(translate("The game has been aborted!")),
                     {this, [this] { exitGame(true); }});
}

void OnlineGameController::openFailurePopup(const std::shared_ptr<display::Callout>& popup, CloseHandler onClose) {
    if (table::IGameView* view = activeView())
        view->closeAbortOrContinueGame();
    failurePopup_ = popup;
    openPopup(popup, std::move(onClose), true);
}

void OnlineGameController::dismissFailurePopup() {
    const auto popup = std::exchange(failurePopup_, {}).lock();
    if (popup && activeView())
        activeView()->viewContainerBase().dismissPopup(*popup);
}

void OnlineGameController::openPopup(const std::shared_ptr<display::Callout>& popup, CloseHandler onClose, bool modal) {
    if (table::IGameView* view = activeView())
        view->viewContainerBase().openPopup(popup, std::move(onClose), modal);
}

} // namespace fennick::online
