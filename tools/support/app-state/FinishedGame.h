// What the result screens find when a game is over.
#pragma once

#include <vector>

namespace fennick::tools {

/// Starts a game with one seat per count, each named after its look, and ends it with these stock piles left.
void finishNewGame(const std::vector<int>& stockCardsLeft);

/// Ends another game of the same seats.
void finishGame(const std::vector<int>& stockCardsLeft);

/// Books the finished game on the device, as the end of a game against the computer does before its result screen.
void bookFinishedGame();

} // namespace fennick::tools
