/*
 * Serves draws from the top and refills an empty pile from the shuffled deposit, one card and one
 * activity at a time.
 */
#include "game/cards/Talon.h"

#include "game/Activity.h"
#include "game/cards/CommonRepository.h"

namespace fennick::game {

CardPtr Talon::draw() {
    startFillingIfEmpty();
    auto card = removeCardFromTop();
    if (!card)
        dispatchEvent(TALON_EMPTY);
    return card;
}

void Talon::startFillingIfEmpty() {
    if (!empty())
        return;
    auto& deposit = CommonRepository::deposit();
    deposit.shuffleFisherYates();
    // Moving from top to top reverses the order: the deposit's bottom card is drawn first.
    while (!deposit.empty())
        fillWithCardOfDeposit();
}

void Talon::fillWithCardOfDeposit() {
    addCard(CommonRepository::deposit().removeCardFromTop());
    Activity::completeAndLogIfNecessary({.type = ActivityType::TALON_IS_FILLED, .card = getCardAtTop()});
}

} // namespace fennick::game
