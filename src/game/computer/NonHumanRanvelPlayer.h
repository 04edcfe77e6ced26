#pragma once

// The computer opponent. It keeps the level of difficulty that was in force when it was made.

#include "game/computer/LevelOfDifficulty.h"
#include "game/players/RanvelPlayer.h"

namespace fennick::game {

class NonHumanRanvelPlayer final : public RanvelPlayer {
public:
    explicit NonHumanRanvelPlayer(unsigned level = LevelOfDifficulty::instance().value);

    /// Plays exactly one card. The player must be active and hold a hand card, and the game must not be over.
    void makeMove();

private:
    unsigned level_;
};

} // namespace fennick::game
