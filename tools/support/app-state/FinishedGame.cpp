/*
 * Turns the running game into a finished one by overwriting the stock piles, without a move being
 * played. finishNewGame() deals first and then shares finishGame(). bookFinishedGame() reads the
 * result from the same PlayerSet, so it comes after either of them.
 */
#include "app-state/FinishedGame.h"

#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "game/selfplay/ScreenlessGame.h"
#include "table/looks/PlayerLookSet.h"

namespace fennick::tools {

void finishNewGame(const std::vector<int>& stockCardsLeft) {
    // The list sets the number of seats: {0, 4, 7} deals for three.
    game::ScreenlessGame::deal({.numPlayers = static_cast<int>(stockCardsLeft.size())}, 1);
    for (table::PlayerLook& look : table::PlayerLookSet::activePlayerLooks())
        look.playerName = look.name();
    finishGame(stockCardsLeft);
}

void finishGame(const std::vector<int>& stockCardsLeft) {
    for (const auto& player : game::PlayerSet::instance().players()) {
        // With {0, 4, 7}, the player of order 1 gets four cards like the first one in hand. at()
        // throws if a seat has no count.
        game::PlayerRepository& piles = player->repository;
        // Only the number of cards counts.
        piles.reserve.restore(game::CardList(stockCardsLeft.at(player->order), piles.handCards.getCardAt(0)));
    }
}

void bookFinishedGame() {
    game::GameLogging::instance().bookAndEmpty(game::PlayerSet::instance().resultOf(0));
}

} // namespace fennick::tools
