#include "game/cards/Talon.h"

#include "game/Activity.h"
#include "game/cards/CommonRepository.h"

namespace fennick::game {

CardPtr Talon::draw() {
    if (empty())
        fillFromDeposit();
    auto card = removeCardFromTop();
    if (!card)
        dispatchEvent(TALON_EMPTY);
    return card;
}

void Talon::fillFromDeposit() {
    auto& deposit = CommonRepository::deposit();
    deposit.shuffleFisherYates();
    while (const auto card = deposit.removeCardFromTop()) {
        addCard(card);
        Activity::completeAndLogIfNecessary({.type = ActivityType::TALON_IS_FILLED, .card = card});
    }
}

} // namespace fennick::game
