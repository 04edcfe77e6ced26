/*
 * Implements finding, adding and removing for piles in general, and the just-dealt mark and
 * sorting for hands. The mark sits on the shared card, not in the hand.
 */
#include "game/cards/Deck.h"

#include <algorithm>
#include <tuple>

namespace fennick::game {

int Deck::indexOf(const Card& card) const {
    const auto found = std::ranges::find(cards_, card.id(), &Card::id);
    return found == cards_.end() ? INDEX_OUT_OF_RANGE : static_cast<int>(found - cards_.begin());
}

int Deck::addCard(CardPtr card) {
    cards_.push_back(std::move(card));
    return numCards();
}

CardPtr Deck::removeCardAt(int index) {
    // Also covers removeCard() for a card that is not here, since indexOf() then gives -1.
    if (!holds(index))
        return nullptr;
    auto card = std::move(cards_[index]);
    cards_.erase(cards_.begin() + index);
    return card;
}

bool HandCardSet::justDealt() const {
    return std::ranges::any_of(cards_, &Card::justDealt);
}

void HandCardSet::resetJustDealt() {
    for (const auto& card : cards_)
        card->justDealt = false;
}

int HandCardSet::addCard(CardPtr card) {
    card->justDealt = false;
    return Deck::addCard(std::move(card));
}

void HandCardSet::sort() {
    // The id separates equal cards of different packs, so the result never depends on the earlier
    // order. Unassigned jokers, rank 0, come first.
    std::ranges::sort(cards_, {},
                      [](const CardPtr& card) { return std::tuple(card->rank(), card->suitIndex(), card->id()); });
}

} // namespace fennick::game
