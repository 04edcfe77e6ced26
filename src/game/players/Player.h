#pragma once

// A seat at the table and the person on it. RanvelPlayer adds the cards.

#include "accounts/UserAccount.h"
#include "game/cards/Card.h"
#include "platform/core/EventDispatcher.h"

namespace fennick::game {

class Player : public EventDispatcher {
public:
    /// The place in the order of turns of the running game, 0 for the starter.
    [[nodiscard]] int turnOrder() const;

    /// The seat.
    int order = INDEX_OUT_OF_RANGE;
    bool isActive = false;
    bool isHuman = true;
    accounts::UserAccount userAccount;
};

} // namespace fennick::game
