/*
 * Runs the game as a chain of events in which each finished step sets off the next. The model
 * reports a card that is ready to move, the activity is stored, and a draw or a move is shown; the
 * end of a draw asks the model for the next card, and the end of a move asks PlayerSet for the
 * next step. A complete hand leads on to the next seat's deal or to the wait for a move. As one
 * activity is shown at a time, the handlers of the animations all read it from activity_.
 */
#include "table/play/TurnLoop.h"

#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"
#include "table/animations/CardAnimations.h"
#include "table/controllers/IGameController.h"
#include "table/layout/GameLayout.h"
#include "table/play/GameTable.h"

namespace fennick::table {

using namespace game;
using display::Animation;
using enum ActivityType;

namespace {

RanvelPlayer& activePlayer() {
    return *PlayerSet::instance().activePlayer();
}

} // namespace

void TurnLoop::initialize() {
    drawCard_ = make<DrawCard>(table_->skin());
    // Each card that arrives asks for another: a hand that lacks three cards passes here three
    // times, and the last request brings HANDCARDS_COMPLETE instead of a card.
    drawCard_->addEventListener(CardAnimation::COMPLETE, this,
                                [this] { activity_.player()->fillHandCardsFromTalon(); });
    discardCard_ = make<DiscardCard>(table_->skin());
    discardCard_->addEventListener(CardAnimation::COMPLETE, this, &TurnLoop::onMoveShown);
    clearing_ = make<ClearingSequence>(table_->skin());
    clearing_->addEventListener(CardAnimation::COMPLETE, this, &TurnLoop::completeMove);
    for (const auto& frame : table_->layout().commonLayout().sequences)
        frame->flashingAnimation().addEventListener(Animation::END, this, &TurnLoop::clearBuildingPileIfComplete);

    for (const auto& player : PlayerSet::instance().players()) {
        player->addEventListener(PlayerEvent::CARD_READY_TO_MOVE, this, &TurnLoop::onCardReadyToMove);
        player->addEventListener(PlayerEvent::HANDCARDS_COMPLETE, this, &TurnLoop::onHandComplete);
    }
    // An empty talon ends the game as a regular end, not as an abort.
    CommonRepository::talon().addEventListener(Talon::TALON_EMPTY, this, [this] { controller_->exitGame(false); });
}

void TurnLoop::stop() {
    drawCard_->stop();
    discardCard_->stop();
    clearing_->stop();
    for (const auto& frame : table_->layout().commonLayout().sequences)
        frame->flashingAnimation().stop();

    // The players and the talon are reached through shared objects and do not belong to this one.
    // A listener left on them could set off a new animation on a stopped table.
    for (const auto& player : PlayerSet::instance().players())
        player->removeEventListeners(this);
    CommonRepository::talon().removeEventListeners(this);
}

void TurnLoop::startNewGame() {
    PlayerSet::instance().determinePlayerWhoStarts();
    table_->skin().updateAllPlayers();
    // The starter is dealt to last, because the chain of deals ends at the active player. With
    // seats 0, 1 and 2 and seat 1 starting, the hands fill in the order 2, 0, 1.
    dealToSeatAfter(activePlayer());
}

void TurnLoop::resumeRestoredGame() {
    table_->redraw();
    // A saved game that was cut short may have left the hand empty.
    goOn(PlayerSet::instance().nextStep());
}

void TurnLoop::beginTurn() {
    table_->redraw();
    if (activePlayer().repository.handCards.filled())
        awaitMove();
    else
        refillHand(activePlayer());
}

void TurnLoop::dealToSeatAfter(const RanvelPlayer& player) {
    RanvelPlayer& next = *PlayerSet::instance().getSubsequentPlayerAt(player.order);
    if (next.isActive)
        table_->activate(next);
    refillHand(next);
}

void TurnLoop::refillHand(RanvelPlayer& player) {
    table_->showHourglass(true);
    player.fillHandCardsFromTalon();
}

void TurnLoop::onHandComplete(const PlayerEvent& event) {
    const RanvelPlayer& player = *event.activity.player();
    table_->skin().showHandCards(player, false);
    // This serves the opening deal and the refills within a turn alike. In a refill the player is
    // the active one, so the deal does not go round again.
    if (player.isActive)
        awaitMove();
    else
        dealToSeatAfter(player);
}

// The loop rests here. It goes on when a player's CARD_READY_TO_MOVE arrives, whether the local
// player's input or the controller has caused it.
void TurnLoop::awaitMove() {
    if (controller_->isMyTurn())
        table_->enableInput();
    else
        controller_->startIdleTime();
}

void TurnLoop::onCardReadyToMove(const PlayerEvent& event) {
    // Kept because the animations end long after this event has been handled, and their handlers
    // still need the card and its piles.
    activity_ = event.activity;
    if (activity_.isMove())
        showMove();
    else
        showDraw();
}

void TurnLoop::showDraw() {
    GameSkin& skin = table_->skin();
    const RanvelPlayer& player = *activity_.player();
    skin.showTopmostCardOfTalon();
    drawCard_->create(skin.commonSkin().talon, skin.skinOf(player).handCards.at(activity_.toIndex));
    drawCard_->play(skin.getCardDrawnFromTheTalon(player, *activity_.card));
}

// The starting pile is drawn without the card before anything flies, or the card would be seen
// twice.
void TurnLoop::showMove() {
    showPileWithoutMovedCard();
    // The local player has dragged the card to its place.
    if (controller_->isMyTurn())
        return onMoveShown();
    const RanvelPlayer& player = *activity_.player();
    discardCard_->create(table_->startOf(activity_.move(), player), table_->endOf(activity_.move(), player));
    discardCard_->play(CardSkin::frontOf(*activity_.card));
}

void TurnLoop::showPileWithoutMovedCard() {
    GameSkin& skin = table_->skin();
    const RanvelPlayer& player = *activity_.player();
    if (activity_.type == PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE) {
        skin.showTopmostCardOfReserve(player);
    } else if (activity_.type == PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE) {
        skin.showCardsOfHelpDeck(player, activity_.fromIndex);
        skin.updateHelpDeckLabelOf(player, activity_.fromIndex, true);
    } else {
        skin.showHandCards(player, activity_.move().endsTurn());
    }
}

void TurnLoop::onMoveShown() {
    GameSkin& skin = table_->skin();
    if (activity_.move().endsTurn()) {
        skin.showCardsOfHelpDeck(activePlayer(), activity_.toIndex);
        skin.updateHelpDeckLabelOf(activePlayer(), activity_.toIndex, true);
        return completeMove();
    }
    // The card is passed along because the model may have emptied the pile already; the completing
    // card must still be seen before the clearing starts.
    skin.updateSequenceAt(activity_.toIndex, activity_.card.get());
    // A reserve card takes the longer way: its flash ends in clearBuildingPileIfComplete(), which
    // other cards reach at once.
    if (activity_.type == PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE)
        flashBuildingPile();
    else
        clearBuildingPileIfComplete();
}

void TurnLoop::flashBuildingPile() {
    table_->skin().updateReserveLabelOf(activePlayer(), true);
    GameLayout& layout = table_->layout();
    // Raised before the flash begins, so that neighbouring piles do not cover it.
    layout.setSequenceToTopmost(activity_.toIndex);
    layout.commonLayout().sequences[activity_.toIndex]->flashingAnimation().play();
}

void TurnLoop::clearBuildingPileIfComplete() {
    // A card has just been laid here, so an empty pile in the model can only mean that this card
    // completed it.
    const int index = activity_.toIndex;
    // The model has cleared a completed pile already.
    if (!CommonRepository::sequenceSet().getSequenceAt(index)->empty())
        return completeMove();

    using enum ClearingSequence::Direction;
    table_->showHourglass(true);
    // The left half of the piles leaves to the left, the rest to the right. Of four piles, 0 and 1
    // would go left, 2 and 3 right; of five, the middle one would go right.
    clearing_->create(table_->skin().commonSkin().sequences[index],
                      index < SequenceSet::MAX_SEQUENCES / 2 ? TO_THE_LEFT : TO_THE_RIGHT);
    clearing_->play();
}

void TurnLoop::completeMove() {
    // Sent before the next step is taken, so listeners find the table at rest and no new animation
    // begun.
    table_->dispatchEvent(GameTable::MOVE_COMPLETE);
    goOn(PlayerSet::instance().nextStep(activity_.move()));
}

void TurnLoop::goOn(NextStep step) {
    switch (step) {
    case NextStep::GAME_OVER:
        return controller_->exitGame(false);
    case NextStep::REFILL_HAND:
        return refillHand(activePlayer());
    case NextStep::NEXT_TURN:
        // This must come before the change, after which activePlayer() names the next player and
        // the old area would stay lit.
        table_->deactivate(activePlayer());
        return controller_->changeActivePlayer();
    case NextStep::SAME_PLAYER:
        return awaitMove();
    }
}

} // namespace fennick::table
