#include "game/cards/CommonRepository.h"

#include "game/cards/FennickCardController.h"
#include "platform/core/ProcessWide.h"

namespace fennick::game {

namespace {

struct CommonPiles {
    explicit CommonPiles(const GameOptions& options = {}, int seed = 0)
        : sequenceSet(options), deposit(FennickCardController::instance(), seed) {}

    std::shared_ptr<Talon> talon = make<Talon>();
    SequenceSet sequenceSet;
    Deposit deposit;
};

} // namespace

void CommonRepository::initialize(const GameOptions& options, int seed) {
    processWide<CommonPiles>() = CommonPiles(options, seed);
}

Deposit& CommonRepository::deposit() {
    return processWide<CommonPiles>().deposit;
}

Talon& CommonRepository::talon() {
    return *processWide<CommonPiles>().talon;
}

SequenceSet& CommonRepository::sequenceSet() {
    return processWide<CommonPiles>().sequenceSet;
}

} // namespace fennick::game
