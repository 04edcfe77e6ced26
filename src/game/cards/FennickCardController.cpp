/*
 * Derives pack size, joker rule and picture indices from the game options. The picture count is
 * kept apart from the controller, so it survives when instantiate() replaces the running game's
 * rules.
 */
#include "game/cards/FennickCardController.h"

#include "game/cards/Card.h"
#include "platform/core/ProcessWide.h"

namespace fennick::game {

namespace {

/// After its faces a front design has the joker, the joker's replacement and the mark that forbids a joker.
constexpr int NUM_JOKER_PICTURES = 3;

struct FrontPictures {
    std::function<int()> count = [] { return GameOptions::MIN_CARDS_PER_HAND + NUM_JOKER_PICTURES; };
};

} // namespace

FennickCardController::FennickCardController(const GameOptions& options)
    : numPlayers_(options.numPlayers),
      numCardsPerHand_(options.numCardsPerHand == 0 ? GameOptions::MIN_CARDS_PER_HAND : options.numCardsPerHand),
      kingAsJoker_(options.kingAsJoker) {}

FennickCardController& FennickCardController::instance() {
    return processWide<FennickCardController>();
}

void FennickCardController::setNumFrontPictures(std::function<int()> count) {
    // The function is stored, not its result, and runs at each query, so it must stay callable and
    // anything it refers to must stay alive.
    processWide<FrontPictures>().count = std::move(count);
}

int FennickCardController::numSuppliedCards() {
    return processWide<FrontPictures>().count() - NUM_JOKER_PICTURES;
}

QString FennickCardController::abbreviatedHighestOrLowestRank(bool descending) const {
    // Where kings are jokers, a descending pile starts at the queen.
    const int highest = kingAsJoker_ ? Card::RANK_OF_QUEEN : Card::RANK_OF_KING;
    return abbreviationOfRank(descending ? highest : Card::RANK_OF_ACE);
}

} // namespace fennick::game
