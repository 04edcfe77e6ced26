#pragma once

// The draw pile. When it has run out, it takes all that the deposit holds.

#include "game/cards/Deck.h"
#include "platform/core/EventDispatcher.h"

namespace fennick::game {

class Talon final : public EventDispatcher, public Deck {
public:
    /// A card had to be drawn and none was left: the game is over.
    static constexpr EventType<> TALON_EMPTY{"talonEmpty"};

    /// Takes the top card, after refilling the pile if it is empty. With no card left anywhere, dispatches TALON_EMPTY
    /// and returns null.
    [[nodiscard]] CardPtr draw();

private:
    void startFillingIfEmpty();
    void fillWithCardOfDeposit();
};

} // namespace fennick::game
