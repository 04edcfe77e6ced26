#pragma once

// Finds runs: a card that a building pile takes now, followed by ranks that the player can also supply, so that the
// pile comes to want a target rank. The gap is the number of cards that have to follow the first.

#include "game/Activity.h"
#include "game/cards/Sequence.h"

#include <optional>

namespace fennick::game {

/// How many of these discard piles show a rank on top.
[[nodiscard]] int numPlayableCardsInHelpDecksOf(int rank, const HelpDeckSet& helpDecks);

struct SmallestGap {
    /// The first move of the run.
    Move move;
    int sizeOfGap = 0;
    /// The first card counts too.
    int usedJokers = 0;
};

class GapSearch {
public:
    /// The rank to reach on each building pile.
    using Targets = std::array<int, SequenceSet::MAX_SEQUENCES>;

    GapSearch(const PlayerRepository& piles, const SequenceSet& sequences, const Targets& targets);

    /// The shortest run that begins with this card, whatever jokers it needs. The move's target is filled in.
    [[nodiscard]] std::optional<SmallestGap> determineSmallestGapToReserve(const Card& card, Move move) const;
    /// Of the runs that begin in the hand or on a discard pile, that with the fewest jokers, and then the shortest.
    [[nodiscard]] std::optional<SmallestGap> findSmallestGap() const;

private:
    [[nodiscard]] std::optional<int> gapAt(int sequence) const;
    [[nodiscard]] std::optional<int> jokersToClose(const Card& first, int sequence, int gap) const;
    [[nodiscard]] bool canSupply(int rank) const;

    const PlayerRepository& piles_;
    const SequenceSet& sequences_;
    Targets targets_;
    int numPlayableCards_;
    int numJokers_;
};

} // namespace fennick::game
