/*
 * Builds the deck of all packs from the card rules and shuffles it with a generator that is seeded
 * once, at construction. Cards that return later are stripped of any joker rank. The pile and the
 * initial deck share the same card objects, so a rank changed on one shows in the other.
 */
#include "game/cards/Deposit.h"

#include "foundation/DateTime.h"
#include "foundation/SystemLogging.h"
#include "game/cards/FennickCardController.h"
#include "platform/core/Clock.h"

namespace fennick::game {

namespace {

using foundation::ParkMillerRandomGenerator;

std::uint32_t initialStateOf(int seed) {
    if (seed >= 0)
        return ParkMillerRandomGenerator::generateInitialStateByInteger(static_cast<std::uint32_t>(seed));
    const double timeOfDay = service<Clock>().currentDateTime().time().msecsSinceStartOfDay();
    // The dividend is a double, so this yields the elapsed fraction of the day rather than zero.
    return ParkMillerRandomGenerator::generateInitialStateByNumber(timeOfDay /
                                                                   foundation::DateTime::MILLISECONDS_PER_DAY);
}

ParkMillerRandomGenerator makeGenerator(int seed) {
    const auto state = initialStateOf(seed);
    foundation::SystemLogging::addEntry(QString::number(state), "Random Generator - initialState");
    return ParkMillerRandomGenerator(state);
}

/// A pack runs from the ace to the king of each suit in turn; its extra jokers come last.
CardPtr makeCard(int id, const FennickCardController& cards) {
    constexpr int CARDS_PER_SUIT = Card::RANK_OF_KING;
    const int packSize = cards.numCardsPerHand();
    const int indexInPack = id % packSize;
    if (indexInPack >= Card::NUM_SUITS * CARDS_PER_SUIT)
        return std::make_shared<Card>(id, Card::JOKER_RANK, Card::DEFAULT_SUIT_INDEX, packSize);

    // For id 70 in packs of 55, the index is 15: 15 % 13 + 1 gives rank 3 and 15 / 13 gives suit
    // 1, the three of hearts.
    const int rank = indexInPack % CARDS_PER_SUIT + 1;
    const bool joker = rank == Card::RANK_OF_KING && cards.kingAsJoker();
    return std::make_shared<Card>(id, joker ? Card::JOKER_RANK : rank, indexInPack / CARDS_PER_SUIT, packSize);
}

} // namespace

Deposit::Deposit(const FennickCardController& cards, int seed) : generator_(makeGenerator(seed)) {
    createInitialDeck(cards);
}

void Deposit::createInitialDeck(const FennickCardController& cards) {
    // Ids ascend from 0 without gaps, which lets findCardInInitialDeck() use an id as a position.
    for (int id = 0; id < cards.numHands() * cards.numCardsPerHand(); ++id)
        cards_.push_back(makeCard(id, cards));
    initialDeck_.restore(cards_);
}

int Deposit::addCard(CardPtr card) {
    card->resetRank();
    return Deck::addCard(std::move(card));
}

// Each call moves the generator on. The result depends on the order of the pile and on all earlier
// shuffles, so devices must match in both.
void Deposit::shuffleFisherYates() {
    // Each partner is drawn from the whole pile. That is slightly biased, but all devices have to agree on it.
    for (auto& card : cards_)
        card.swap(cards_[generator_.nextMaxInt(static_cast<std::uint32_t>(cards_.size()))]);
}

} // namespace fennick::game
