#pragma once

// The piles of the running game that belong to no player. They live until the next game replaces them.

#include "game/cards/Deposit.h"
#include "game/cards/Sequence.h"
#include "game/cards/Talon.h"

namespace fennick::game {

class CommonRepository {
public:
    /// Seeds the shuffle from the time of day, for a game that no other device has to repeat.
    static constexpr int NO_SEED = -1;

    /// Lays out new piles. The deposit gets the whole deck that FennickCardController::instance() describes.
    static void initialize(const GameOptions& options, int seed = NO_SEED);

    [[nodiscard]] static Deposit& deposit();
    [[nodiscard]] static Talon& talon();
    [[nodiscard]] static SequenceSet& sequenceSet();
};

} // namespace fennick::game
