#pragma once

// An ordered pile of cards, from the bottom (0) to the top, and the piles that a player owns.
// Reading or removing outside a pile gives null and changes nothing.

#include "game/cards/Card.h"

#include <array>
#include <vector>

namespace fennick::game {

using CardList = std::vector<CardPtr>;

class Deck {
public:
    virtual ~Deck() = default;

    [[nodiscard]] int numCards() const { return static_cast<int>(cards_.size()); }
    [[nodiscard]] bool empty() const { return cards_.empty(); }
    [[nodiscard]] const CardList& cards() const { return cards_; }
    [[nodiscard]] CardPtr getCardAt(int index) const { return holds(index) ? cards_[index] : nullptr; }
    [[nodiscard]] CardPtr getCardAtTop() const { return getCardAt(numCards() - 1); }
    [[nodiscard]] int indexOf(const Card& card) const;

    /// Puts the card on top and returns the new number of cards.
    virtual int addCard(CardPtr card);
    CardPtr removeCardAt(int index);
    CardPtr removeCardFromTop() { return removeCardAt(numCards() - 1); }
    CardPtr removeCard(const Card& card) { return removeCardAt(indexOf(card)); }
    /// Replaces the contents.
    void restore(CardList cards) { cards_ = std::move(cards); }

protected:
    CardList cards_;

private:
    [[nodiscard]] bool holds(int index) const { return index >= 0 && index < numCards(); }
};

/// A player's hand.
class HandCardSet final : public Deck {
public:
    static constexpr int MAX_CARDS = 5;

    [[nodiscard]] bool filled() const { return numCards() >= MAX_CARDS; }
    /// Whether any card carries the mark.
    [[nodiscard]] bool justDealt() const;
    void resetJustDealt();

    /// Clears the card's just-dealt mark.
    int addCard(CardPtr card) override;
    /// By rank, suit and id. Online moves name hand cards by their place, so every device must sort alike.
    void sort();
};

/// A player's discard piles.
class HelpDeckSet {
public:
    static constexpr int MAX_DECKS = 4;

    /// Null outside the set.
    [[nodiscard]] Deck* getDeckAt(int index) { return holds(index) ? &decks_[index] : nullptr; }
    [[nodiscard]] const Deck* getDeckAt(int index) const { return holds(index) ? &decks_[index] : nullptr; }

    [[nodiscard]] auto begin() { return decks_.begin(); }
    [[nodiscard]] auto end() { return decks_.end(); }
    [[nodiscard]] auto begin() const { return decks_.begin(); }
    [[nodiscard]] auto end() const { return decks_.end(); }

private:
    static bool holds(int index) { return index >= 0 && index < MAX_DECKS; }

    std::array<Deck, MAX_DECKS> decks_;
};

/// The piles of one player.
struct PlayerRepository {
    HandCardSet handCards;
    /// The stock pile.
    Deck reserve;
    HelpDeckSet helpDecks;
    /// The slot in which the table draws these piles, 0 at its foot. The table sets it.
    int index = INDEX_OUT_OF_RANGE;

    void reset() { *this = {}; }
};

} // namespace fennick::game
