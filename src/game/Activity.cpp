/*
 * Finishes a card's movement: it is logged, then a building pile that it completed is emptied onto
 * the deposit, and last the player's listeners are told. Because of that order the log holds the
 * move before the clearing it caused, and listeners find the pile already emptied.
 */
#include "game/Activity.h"

#include "game/cards/CommonRepository.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"

namespace fennick::game {

using enum ActivityType;

namespace {

void logIfNecessary(const Activity& activity) {
    if (auto& logging = GameLogging::instance(); logging.enabled)
        logging.add(activity);
}

void startClearingIfComplete(int index) {
    auto& sequence = *CommonRepository::sequenceSet().getSequenceAt(index);
    if (!sequence.complete())
        return;
    // Ends when the pile gives null. The cleared cards are logged here, without a player, and
    // raise no player event.
    while (const auto card = sequence.removeCardFromTop()) {
        CommonRepository::deposit().addCard(card);
        logIfNecessary({.type = SEQUENCE_IS_CLEARED, .card = card, .fromIndex = index});
    }
}

} // namespace

bool Move::goesToSequence() const {
    return type == PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE || type == PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE ||
           type == PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE;
}

void Activity::completeAndLogIfNecessary(const Activity& activity) {
    logIfNecessary(activity);
    if (activity.move().goesToSequence())
        startClearingIfComplete(activity.toIndex);
    // Needs a player on the seat playerIndex; dealing and refilling are not announced.
    if (activity.isMove() || activity.type == PLAYER_DRAWS_HANDCARD_FROM_TALON)
        activity.player()->dispatchEvent(PlayerEvent::CARD_READY_TO_MOVE, {.activity = activity});
}

RanvelPlayer* Activity::player() const {
    return PlayerSet::instance().getPlayerAt(playerIndex);
}

bool Activity::typeIsDiscardingCardOfActivePlayer() const {
    return isMove() && player() && player()->isActive;
}

} // namespace fennick::game
