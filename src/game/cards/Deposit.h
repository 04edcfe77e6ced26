#pragma once

// The face-down pool. It holds the whole deck at the start, and later the cards of cleared building piles.
// Online play sends no cards: every device must build and shuffle them exactly as here.

#include "foundation/ParkMillerRandomGenerator.h"
#include "game/cards/Deck.h"

namespace fennick::game {

class FennickCardController;

class Deposit final : public Deck {
public:
    /// Builds the deck, unshuffled. A negative seed is replaced by the time of day.
    Deposit(const FennickCardController& cards, int seed);

    /// Every card of the game, in the order of the ids.
    [[nodiscard]] const CardList& initialDeck() const { return initialDeck_.cards(); }
    [[nodiscard]] int numCardsTotal() const { return initialDeck_.numCards(); }
    [[nodiscard]] CardPtr findCardInInitialDeck(int id) const { return initialDeck_.getCardAt(id); }

    /// A joker that comes here stands for nothing any more.
    int addCard(CardPtr card) override;
    void shuffleFisherYates();

private:
    void createInitialDeck(const FennickCardController& cards);

    Deck initialDeck_;
    foundation::ParkMillerRandomGenerator generator_;
};

} // namespace fennick::game
