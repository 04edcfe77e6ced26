#pragma once

// How the computer chooses a move. The search is greedy, has no randomness and no memory, and sees only what a person
// on that seat could see. Of the opponents it watches just the one who moves next.

#include "game/Activity.h"

namespace fennick::game {

/// The move that the computer would make on this player's seat in the running game, at a level of difficulty.
/// The player must hold a hand card, and the game must not be over.
[[nodiscard]] Move chooseMove(const RanvelPlayer& player, unsigned level);

} // namespace fennick::game
