/*
 * Keeps the shared piles of a game in one process-wide slot, which initialize() overwrites and the
 * accessors read. An accessor called before that fills the slot itself.
 */
#include "game/cards/CommonRepository.h"

#include "game/cards/FennickCardController.h"
#include "platform/core/ProcessWide.h"

#include <optional>

namespace fennick::game {

namespace {

struct CommonPiles {
    CommonPiles(const GameOptions& options, int seed)
        : sequenceSet(options), deposit(FennickCardController::instance(), seed) {}

    // Held by pointer, so moving a CommonPiles into the slot leaves the new talon at its address.
    // The previous talon is released by its old pointer.
    std::shared_ptr<Talon> talon = make<Talon>();
    SequenceSet sequenceSet;
    Deposit deposit;
};

/// Before the first game they are those of the default options.
CommonPiles& piles() {
    auto& piles = processWide<std::optional<CommonPiles>>();
    // Seed 0 is not negative, so this deck does not depend on the time of day.
    return piles ? *piles : piles.emplace(GameOptions(), 0);
}

} // namespace

void CommonRepository::initialize(const GameOptions& options, int seed) {
    processWide<std::optional<CommonPiles>>() = CommonPiles(options, seed);
}

Deposit& CommonRepository::deposit() {
    return piles().deposit;
}

Talon& CommonRepository::talon() {
    return *piles().talon;
}

SequenceSet& CommonRepository::sequenceSet() {
    return piles().sequenceSet;
}

} // namespace fennick::game
