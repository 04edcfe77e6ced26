#pragma once

// The four building piles in the middle of the table, and the rule that says which card they take.

#include "game/GameOptions.h"
#include "game/cards/Deck.h"

namespace fennick::game {

/// One building pile.
class Sequence final : public Deck {
public:
    /// Whether the pile is as high as the running game's options allow.
    [[nodiscard]] bool complete() const { return numCards() == GameOptions::instance().maxSequenceCards(); }

    /// Whether a joker completed the last pile on this place. It outlasts the clearing.
    bool completeWithJoker = false;
};

class SequenceSet {
public:
    static constexpr int MAX_SEQUENCES = 4;

    explicit SequenceSet(const GameOptions& options = {}) : options_(options) {}

    /// Null outside the set.
    [[nodiscard]] Sequence* getSequenceAt(int index) { return holds(index) ? &sequences_[index] : nullptr; }
    [[nodiscard]] const Sequence* getSequenceAt(int index) const { return holds(index) ? &sequences_[index] : nullptr; }

    [[nodiscard]] bool descendingOrderAt(int index) const;
    /// Whether a joker may go on the pile now.
    [[nodiscard]] bool takesJokerAt(int index) const;
    /// The placement rule. No card matches a pile outside the set.
    [[nodiscard]] bool matchesRankOf(const Card& card, int index) const;

    /// Places a card without testing the rule, and returns the pile's new number of cards. A joker takes its rank.
    int addCardTo(CardPtr card, int index);

    /// The rank that the pile takes when it holds this many cards, counting on through its completions.
    [[nodiscard]] int subsequentRankAt(int index, int numCards) const;
    /// The rank that follows another on the pile.
    [[nodiscard]] int subsequentRankOfRankAt(int index, int rank) const;

private:
    static bool holds(int index) { return index >= 0 && index < MAX_SEQUENCES; }

    GameOptions options_;
    std::array<Sequence, MAX_SEQUENCES> sequences_;
};

} // namespace fennick::game
