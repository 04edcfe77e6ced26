/*
 * Deals a player's stock pile and hand from the talon and carries out moves on the piles. play()
 * lets playSilently() shift the card and then hands the activity to the virtual
 * completeAfterDiscarding(). cardOf() looks at the same source from which takeCardOf() removes, so
 * a new type of move has to be added to both. Stock cards are dealt in one go, seat after seat,
 * but hand cards one for each call.
 */
#include "game/players/RanvelPlayer.h"

#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"

namespace fennick::game {

using enum ActivityType;

void RanvelPlayer::fillReserveFromTalon() {
    while (repository.reserve.numCards() < GameOptions::instance().numReserveCards) {
        const auto card = CommonRepository::talon().draw();
        // An empty talon breaks the chain: the next seat is not asked, and GAME_IS_READY is not
        // dispatched from here.
        if (!card)
            return;
        repository.reserve.addCard(card);
        completeAfterDealing({.type = PLAYER_RECEIVES_RESERVECARD_FROM_TALON, .card = card, .playerIndex = order});
    }
    PlayerSet::instance().startFillingReserveOfNextPlayerIfEmpty(order);
}

void RanvelPlayer::fillHandCardsFromTalon() {
    auto& hand = repository.handCards;
    if (hand.filled()) {
        hand.sort();
        // Carries no card, only the seat, and so differs from the report of a drawn card.
        dispatchEvent(PlayerEvent::HANDCARDS_COMPLETE, {.activity = {.playerIndex = order}});
    } else if (const auto card = CommonRepository::talon().draw()) {
        const int place = hand.addCard(card) - 1;
        // Marked before the activity is completed, so that whoever handles it already finds the
        // mark.
        card->justDealt = true;
        completeAfterDealing(
            {.type = PLAYER_DRAWS_HANDCARD_FROM_TALON, .card = card, .playerIndex = order, .toIndex = place});
    }
}

CardPtr RanvelPlayer::cardOf(const Move& move) const {
    switch (move.type) {
    case PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE:
        return repository.reserve.getCardAtTop();
    case PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE:
    case PLAYER_DISCARDS_HANDCARD_TO_HELPDECK:
        return repository.handCards.getCardAt(move.fromIndex);
    case PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE: {
        // A missing help deck yields null, which canPlay() turns into a refusal.
        const auto* helpDeck = repository.helpDecks.getDeckAt(move.fromIndex);
        return helpDeck ? helpDeck->getCardAtTop() : nullptr;
    }
    default:
        return nullptr;
    }
}

// Takes the help deck without a null test, so the move must have passed canPlay(). Both kinds of
// hand card move fall under the default case.
CardPtr RanvelPlayer::takeCardOf(const Move& move) {
    switch (move.type) {
    case PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE:
        return repository.reserve.removeCardFromTop();
    case PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE:
        return repository.helpDecks.getDeckAt(move.fromIndex)->removeCardFromTop();
    default:
        return repository.handCards.removeCardAt(move.fromIndex);
    }
}

bool RanvelPlayer::canPlay(const Move& move) const {
    const auto card = cardOf(move);
    if (!card)
        return false;
    // A help deck takes a card of any rank; it only has to exist.
    if (move.endsTurn())
        return repository.helpDecks.getDeckAt(move.toIndex) != nullptr;
    return CommonRepository::sequenceSet().matchesRankOf(*card, move.toIndex);
}

void RanvelPlayer::play(const Move& move) {
    completeAfterDiscarding(playSilently(move));
}

Activity RanvelPlayer::playSilently(const Move& move) {
    // The check is gone where NDEBUG is defined, so callers have to keep to canPlay() themselves.
    assert(canPlay(move));
    // The card leaves its pile here, and the activity holds it until it is put on the target.
    Activity activity{move.type, takeCardOf(move), order, move.fromIndex, move.toIndex};
    // A stock card has no index. Whatever number the caller passed, the activity then shows the
    // same one.
    if (move.type == PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE)
        activity.fromIndex = INDEX_OUT_OF_RANGE;

    if (move.endsTurn()) {
        repository.helpDecks.getDeckAt(move.toIndex)->addCard(activity.card);
    } else {
        auto& sequences = CommonRepository::sequenceSet();
        // Only a card that opens a pile can set the flag: a result of 1 goes on to ask the pile, a
        // result of 2 leaves the flag false.
        const bool opensPile = sequences.addCardTo(activity.card, move.toIndex) == 1;
        activity.completedSequenceWithJoker = opensPile && sequences.getSequenceAt(move.toIndex)->completeWithJoker;
    }
    return activity;
}

bool RanvelPlayer::reserveCardMatchesSequence(int sequence) const {
    return canPlay({PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE, INDEX_OUT_OF_RANGE, sequence});
}

bool RanvelPlayer::handCardMatchesSequence(int handIndex, int sequence) const {
    return canPlay({PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, handIndex, sequence});
}

bool RanvelPlayer::helpCardMatchesSequence(int helpDeck, int sequence) const {
    return canPlay({PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE, helpDeck, sequence});
}

void RanvelPlayer::discardReserveCardToSequence(int sequence) {
    play({PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE, INDEX_OUT_OF_RANGE, sequence});
}

void RanvelPlayer::discardHandCardToSequence(int handIndex, int sequence) {
    play({PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, handIndex, sequence});
}

void RanvelPlayer::discardHelpCardToSequence(int helpDeck, int sequence) {
    play({PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE, helpDeck, sequence});
}

void RanvelPlayer::discardHandCardToHelpDeck(int handIndex, int helpDeck) {
    play({PLAYER_DISCARDS_HANDCARD_TO_HELPDECK, handIndex, helpDeck});
}

void RanvelPlayer::completeAfterDealing(const Activity& activity) {
    Activity::completeAndLogIfNecessary(activity);
}

void RanvelPlayer::completeAfterDiscarding(const Activity& activity) {
    Activity::completeAndLogIfNecessary(activity);
}

} // namespace fennick::game
