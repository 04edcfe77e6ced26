/*
 * Takes the table back to just before the active player's latest discard by reversing log entries,
 * newest first, down to that one. A snapshot of piles and cards is taken beforehand and put back
 * when a step fails, so an undo either happens whole or leaves table and log as they were. The log
 * drives the reversal, so it is shortened only after every step has succeeded.
 */
#include "game/log/UndoingTheLastActivity.h"

#include "game/cards/CommonRepository.h"
#include "game/players/PlayerSet.h"

#include <algorithm>

namespace fennick::game {

namespace {

using enum ActivityType;

/// All that an undo can change on the table.
class Snapshot {
public:
    Snapshot() {
        for (const auto& player : PlayerSet::instance().players())
            repositories_.push_back(player->repository);
        for (const auto& card : CommonRepository::deposit().initialDeck())
            cards_.push_back(*card);
    }

    void restore() const {
        CommonRepository::deposit().restore(deposit_);
        CommonRepository::talon().restore(talon_);
        CommonRepository::sequenceSet() = sequences_;
        // Both copies are looked up by position, so the players must be listed by their order and
        // the initial deck by card id, each counting from 0.
        for (const auto& player : PlayerSet::instance().players())
            player->repository = repositories_[player->order];
        // Assigns into the existing card objects, so pointers to them stay valid.
        for (const auto& card : CommonRepository::deposit().initialDeck())
            *card = cards_[card->id()];
    }

private:
    CardList deposit_ = CommonRepository::deposit().cards();
    CardList talon_ = CommonRepository::talon().cards();
    SequenceSet sequences_ = CommonRepository::sequenceSet();
    std::vector<PlayerRepository> repositories_;
    /// For the ranks of the jokers.
    std::vector<Card> cards_;
};

// The top card is gone even when it is the wrong one, so a caller must stop on false.
bool takeBackFromTop(Deck& deck, const Activity& activity) {
    return deck.removeCardFromTop() == activity.card;
}

// A hand card does not use fromIndex, since execute sorts the hands afterwards. The draws that
// followed are reversed earlier, which makes room for it.
bool returnToSource(const Activity& activity) {
    auto& piles = activity.player()->repository;
    if (activity.type == PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE)
        piles.reserve.addCard(activity.card);
    else if (activity.type == PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE)
        piles.helpDecks.getDeckAt(activity.fromIndex)->addCard(activity.card);
    else if (!piles.handCards.filled())
        piles.handCards.addCard(activity.card);
    else
        return false;
    return true;
}

bool reverseMoveToSequence(const Activity& activity) {
    auto& sequence = *CommonRepository::sequenceSet().getSequenceAt(activity.toIndex);
    // The mark only matters to an empty pile, and the card that opened the pile remembers it.
    sequence.completeWithJoker = activity.completedSequenceWithJoker;
    activity.card->resetRank();
    return takeBackFromTop(sequence, activity) && returnToSource(activity);
}

/// A step that fails may leave the table half changed; the snapshot mends that.
bool reverse(const Activity& activity) {
    auto& deposit = CommonRepository::deposit();
    auto& talon = CommonRepository::talon();
    switch (activity.type) {
    case TALON_IS_FILLED:
        deposit.addCard(activity.card);
        return takeBackFromTop(talon, activity);
    case PLAYER_DRAWS_HANDCARD_FROM_TALON:
        talon.addCard(activity.card);
        return activity.player()->repository.handCards.removeCard(*activity.card) != nullptr;
    // Clearing takes a pile from the top down, so going backward lays its bottom card first.
    case SEQUENCE_IS_CLEARED:
        CommonRepository::sequenceSet().addCardTo(activity.card, activity.fromIndex);
        return deposit.removeCard(*activity.card) != nullptr;
    case PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE:
    case PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE:
    case PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE:
        return reverseMoveToSequence(activity);
    case PLAYER_DISCARDS_HANDCARD_TO_HELPDECK:
        return takeBackFromTop(*activity.player()->repository.helpDecks.getDeckAt(activity.toIndex), activity) &&
               returnToSource(activity);
    default:
        // The stock piles were dealt before any move, so only a damaged log leads back to the deal.
        return false;
    }
}

auto lastMoveOfActivePlayer(const ActivityLog& log) {
    return std::find_if(log.rbegin(), log.rend(), std::mem_fn(&Activity::typeIsDiscardingCardOfActivePlayer));
}

} // namespace

bool UndoingTheLastActivity::isPossible(const ActivityLog& log) {
    return lastMoveOfActivePlayer(log) != log.rend();
}

std::optional<Activity> UndoingTheLastActivity::execute(ActivityLog& log) {
    const auto lastMove = lastMoveOfActivePlayer(log);
    if (lastMove == log.crend())
        return std::nullopt;

    const Snapshot snapshot;
    // One step past the move, so that the range includes it. With ten entries and the move at
    // index 7, entries 9, 8 and 7 are reversed, and kept.base() points at index 7, where the
    // erasing starts.
    const auto kept = std::next(lastMove);
    if (!std::all_of(log.crbegin(), kept, reverse)) {
        snapshot.restore();
        return std::nullopt;
    }
    // Copied first, because erasing destroys the entry that lastMove refers to.
    Activity undone = *lastMove;
    log.erase(kept.base(), log.cend());
    PlayerSet::instance().sortHandCards();
    return undone;
}

} // namespace fennick::game
