/*
 * Counts a player's place in the turns from the starter's seat on.
 */
#include "game/players/Player.h"

#include "game/GameOptions.h"
#include "game/players/PlayerSet.h"

namespace fennick::game {

int Player::turnOrder() const {
    const int numPlayers = GameOptions::instance().numPlayers;
    // With 4 seats and starter 2, seat 1 gives (1 - 2 + 4) % 4 = 3; adding the number of players
    // keeps the dividend from going negative.
    return (order - PlayerSet::instance().playerWhoStarts + numPlayers) % numPlayers;
}

} // namespace fennick::game
