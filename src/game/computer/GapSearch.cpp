/*
 * Searches for the run of cards that brings a building pile to its target rank. For each possible
 * first card, the search goes through the piles that take it, measures the gap to the target and
 * then checks whether the player's cards and jokers can close it. The piles are only read, through
 * references that must outlive the search. The card and joker counts are taken at construction, so
 * a new search is needed once the piles have changed.
 */
#include "game/computer/GapSearch.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace fennick::game {

namespace {

// Counts the unbroken run of jokers from the top, as each one played uncovers the next. A five
// under two jokers gives 2; an empty pile gives 0.
int numJokersOnTopOf(const Deck& deck) {
    const auto& cards = deck.cards();
    const auto firstOther =
        std::find_if(cards.rbegin(), cards.rend(), [](const auto& card) { return !card->isJoker(); });
    return static_cast<int>(firstOther - cards.rbegin());
}

int numJokersInHelpDecks(const HelpDeckSet& helpDecks) {
    return std::transform_reduce(helpDecks.begin(), helpDecks.end(), 0, std::plus(), numJokersOnTopOf);
}

// A pile that is not empty counts once, for its top card.
int numPlayableCardsInHelpDecks(const HelpDeckSet& helpDecks) {
    return static_cast<int>(std::ranges::count(helpDecks, false, &Deck::empty));
}

int numHandCardsOf(int rank, const HandCardSet& hand) {
    return static_cast<int>(std::ranges::count(hand.cards(), rank, &Card::rank));
}

int numJokersInHandCards(const HandCardSet& hand) {
    // Finds jokers by rank 0, so it relies on jokers in the hand not having taken a rank.
    return numHandCardsOf(Card::JOKER_RANK, hand);
}

} // namespace

int numPlayableCardsInHelpDecksOf(int rank, const HelpDeckSet& helpDecks) {
    const auto showsRank = [rank](const Deck& deck) { return !deck.empty() && deck.cards().back()->rank() == rank; };
    return static_cast<int>(std::ranges::count_if(helpDecks, showsRank));
}

GapSearch::GapSearch(const PlayerRepository& piles, const SequenceSet& sequences, const Targets& targets)
    : piles_(piles), sequences_(sequences), targets_(targets),
      numPlayableCards_(piles.handCards.numCards() + numPlayableCardsInHelpDecks(piles.helpDecks)),
      numJokers_(numJokersInHandCards(piles.handCards) + numJokersInHelpDecks(piles.helpDecks)) {}

std::optional<SmallestGap> GapSearch::determineSmallestGapToReserve(const Card& card, Move move) const {
    std::optional<SmallestGap> smallest;
    for (move.toIndex = 0; move.toIndex < SequenceSet::MAX_SEQUENCES; ++move.toIndex) {
        if (!sequences_.matchesRankOf(card, move.toIndex))
            continue;
        const auto gap = gapAt(move.toIndex);
        // An equal gap does not replace the earlier one, so the lower pile index wins a tie.
        if (!gap || (smallest && *gap >= smallest->sizeOfGap))
            continue;
        // A gap that cannot be closed is passed over, leaving a longer one on another pile its
        // chance.
        if (const auto jokers = jokersToClose(card, move.toIndex, *gap))
            smallest = {move, *gap, *jokers};
    }
    return smallest;
}

std::optional<SmallestGap> GapSearch::findSmallestGap() const {
    std::optional<SmallestGap> best;
    // Pairs compare by their first member first: a run with no joker and a gap of 4 beats one with
    // a joker and a gap of 0.
    const auto cost = [](const SmallestGap& run) { return std::pair(run.usedJokers, run.sizeOfGap); };
    const auto consider = [&](const Card& card, const Move& move) {
        if (const auto run = determineSmallestGapToReserve(card, move); run && (!best || cost(*run) < cost(*best)))
            best = run;
    };
    // The order decides between equals. One joker is as good as another, so only the first is tried.
    const auto considerAll = [&](ActivityType type, int count, const auto& cardAt) {
        std::optional<int> firstJoker;
        for (int index = 0; index < count; ++index) {
            const CardPtr card = cardAt(index);
            // An empty discard pile yields null and is skipped. Jokers wait until the loop is
            // over, so that an ordinary card of the same source wins a tie.
            if (card && !card->isJoker())
                consider(*card, {type, index});
            else if (card && !firstJoker)
                firstJoker = index;
        }
        if (firstJoker)
            consider(*cardAt(*firstJoker), {type, *firstJoker});
    };
    considerAll(ActivityType::PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, piles_.handCards.numCards(),
                [this](int index) { return piles_.handCards.getCardAt(index); });
    considerAll(ActivityType::PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE, HelpDeckSet::MAX_DECKS,
                [this](int index) { return piles_.helpDecks.getDeckAt(index)->getCardAtTop(); });
    return best;
}

/// The cards between the pile's next card and its target, if the player has that many within reach.
std::optional<int> GapSearch::gapAt(int sequence) const {
    const int height = sequences_.getSequenceAt(sequence)->numCards();
    // The first card uses up one playable card, so at most one fewer can follow.
    for (int gap = 0; gap < numPlayableCards_; ++gap) {
        // For an ascending pile of three cards and target 7, the first card is a four. Heights 4
        // and 5 want 5 and 6, and height 6 wants 7, so the gap is 2.
        if (sequences_.subsequentRankAt(sequence, height + gap + 1) == targets_[sequence])
            return gap;
    }
    return std::nullopt;
}

// Walks the ranks after the first card and spends a joker on each that the player cannot supply.
// It gives up when the jokers run out or when two would meet against the rules.
std::optional<int> GapSearch::jokersToClose(const Card& first, int sequence, int gap) const {
    const bool jokerOnJoker = GameOptions::instance().placingJokerOnTopOfJoker;
    const int height = sequences_.getSequenceAt(sequence)->numCards();
    bool jokerOnTop = first.isJoker();
    int used = jokerOnTop ? 1 : 0;
    for (int step = 1; step <= gap; ++step) {
        const bool needsJoker = !canSupply(sequences_.subsequentRankAt(sequence, height + step));
        // The count goes up before the test, so this joker is included. If the first card is the
        // player's only joker, the next one needed makes 2 > 1 and ends the run.
        if (needsJoker && (++used > numJokers_ || (jokerOnTop && !jokerOnJoker)))
            return std::nullopt;
        jokerOnTop = needsJoker;
    }
    return used;
}

bool GapSearch::canSupply(int rank) const {
    // Only the top card of a discard pile counts here; a rank buried below it is treated as
    // missing.
    return numHandCardsOf(rank, piles_.handCards) > 0 || numPlayableCardsInHelpDecksOf(rank, piles_.helpDecks) > 0;
}

} // namespace fennick::game
