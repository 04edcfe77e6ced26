/*
 * Has the move search choose one move at the stored level, then plays it on itself.
 */
#include "game/computer/NonHumanRanvelPlayer.h"

#include "game/computer/MoveSearch.h"

namespace fennick::game {

NonHumanRanvelPlayer::NonHumanRanvelPlayer(unsigned level) : level_(level) {
    isHuman = false;
}

void NonHumanRanvelPlayer::makeMove() {
    play(chooseMove(*this, level_));
}

} // namespace fennick::game
