/*
 * Decides which card each building pile takes and gives a placed joker its rank. The next rank
 * follows from the pile's height alone, so heights and ranks must stay in step.
 */
#include "game/cards/Sequence.h"

namespace fennick::game {

bool SequenceSet::descendingOrderAt(int index) const {
    // With four piles, 2 and 3 run downwards if the option is set.
    return options_.descendingSequences && index >= MAX_SEQUENCES / 2;
}

bool SequenceSet::takesJokerAt(int index) const {
    const auto& sequence = sequences_[index];
    // On an empty place, the joker that completed the previous pile counts as the card beneath.
    const bool followsJoker = sequence.empty() ? sequence.completeWithJoker : sequence.cards().back()->isJoker();
    return !followsJoker || options_.placingJokerOnTopOfJoker;
}

bool SequenceSet::matchesRankOf(const Card& card, int index) const {
    // A complete pile waits to be cleared.
    if (!holds(index) || sequences_[index].numCards() == options_.maxSequenceCards())
        return false;
    return card.isJoker() ? takesJokerAt(index) : card.rank() == subsequentRankAt(index, sequences_[index].numCards());
}

int SequenceSet::addCardTo(CardPtr card, int index) {
    auto& sequence = sequences_[index];
    // The height must be read before the card is added: on an ascending pile of four, a joker
    // becomes a five. Other cards keep their rank.
    card->replaceRankWith(subsequentRankAt(index, sequence.numCards()));
    if (sequence.numCards() + 1 == options_.maxSequenceCards())
        sequence.completeWithJoker = card->isJoker();
    return sequence.addCard(std::move(card));
}

int SequenceSet::subsequentRankAt(int index, int numCards) const {
    // With 13 as the highest rank, a height of 3 gives 4 ascending and 10 descending; a height of
    // 13 starts again at 1 or 13.
    const int highest = options_.maxSequenceCards();
    return descendingOrderAt(index) ? highest - numCards % highest : numCards % highest + 1;
}

int SequenceSet::subsequentRankOfRankAt(int index, int rank) const {
    const int highest = options_.maxSequenceCards();
    if (!descendingOrderAt(index))
        return rank % highest + 1;
    return rank == Card::RANK_OF_ACE ? highest : rank - 1;
}

} // namespace fennick::game
