/*
 * Drives a game by loops, with event listeners that merely note what happened in ready_, over_ and
 * announced_. deal() and resume() lay out the table and bring the game to the point where a move
 * is due, unless it is over. After that, each move runs through continueAfterMove(), which clears
 * the noted card and refills hands or passes the turn. Players, options and log are reached
 * through static instances, so a second game takes the table from the first.
 */
#include "game/selfplay/ScreenlessGame.h"

#include "game/cards/CommonRepository.h"
#include "game/cards/FennickCardController.h"
#include "game/computer/MoveSearch.h"
#include "game/computer/NonHumanRanvelPlayer.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"

namespace fennick::game {

namespace {

RanvelPlayer& activePlayer() {
    return *PlayerSet::instance().activePlayer();
}

} // namespace

std::shared_ptr<ScreenlessGame> ScreenlessGame::deal(const GameOptions& options, int seed, unsigned level,
                                                     DealOrder order) {
    assert(options.valid());
    GameLogging::instance().reset();
    GameLogging::instance().gameOptions.duplicateFrom(options);
    auto game = make<ScreenlessGame>(level);
    game->layOutTable(options, seed);
    // Online order begins after seat 0: with 3 seats it is 1, 2, 0, and offline 0, 1, 2. The order
    // decides who gets which cards of the talon.
    if (order == DealOrder::ONLINE)
        PlayerSet::instance().startFillingReserveOfNextPlayerIfEmpty(0);
    else
        PlayerSet::instance().getPlayerAt(0)->fillReserveFromTalon();
    game->dealHands();
    return game;
}

std::shared_ptr<ScreenlessGame> ScreenlessGame::resume(int seed, unsigned level) {
    auto& logging = GameLogging::instance();
    logging.determineGameOptions();
    if (!logging.gameOptions.valid())
        return nullptr;
    auto game = make<ScreenlessGame>(level);
    game->layOutTable(logging.gameOptions, seed);
    logging.restoreGame();
    // Only GAME_IS_READY sets the flag, so a log that does not lead to that event counts as not
    // restored.
    if (!game->ready_)
        return nullptr;
    const NextStep step = PlayerSet::instance().nextStep();
    game->over_ = step == NextStep::GAME_OVER;
    // The game may have been saved between an emptied hand and its refill, which is made up for
    // here.
    if (step == NextStep::REFILL_HAND)
        game->fillHandOf(activePlayer());
    return game;
}

void ScreenlessGame::layOutTable(const GameOptions& options, int seed) {
    // Comes before any dealing, because fillReserveFromTalon() reads the size of the stock pile
    // from this instance.
    GameOptions::instance() = options;
    FennickCardController::instantiate(options);
    CommonRepository::initialize(options, seed);
    CommonRepository::talon().addEventListener(Talon::TALON_EMPTY, this, [this] { over_ = true; });
    GameLogging::instance().enabled = true;

    auto& players = PlayerSet::instantiate({});
    // Has to follow instantiate(), since listeners of the former set do not carry over.
    players.addEventListener(GameEvent::GAME_IS_READY, this, [this] { ready_ = true; });
    for (int seat = 0; seat < options.numPlayers; ++seat) {
        const auto player = make<NonHumanRanvelPlayer>(level_);
        player->isHuman = seat == 0;
        player->addEventListener(PlayerEvent::CARD_READY_TO_MOVE, this,
                                 [this](const PlayerEvent& event) { announced_ = event.activity; });
        players.addItem(player);
    }
}

void ScreenlessGame::dealHands() {
    auto& players = PlayerSet::instance();
    players.determinePlayerWhoStarts();
    auto* player = players.activePlayer();
    do {
        // Begins after the starter and ends with the starter, whose flag stops the loop: with 3
        // seats and starter 1, the order is 2, 0, 1.
        player = players.getSubsequentPlayerAt(player->order);
        fillHandOf(*player);
    } while (!player->isActive);
}

void ScreenlessGame::fillHandOf(RanvelPlayer& player) {
    // Each drawn card is noted in announced_ and cleared by the condition. A full hand or an empty
    // talon notes none, which ends the loop.
    do
        player.fillHandCardsFromTalon();
    while (std::exchange(announced_, std::nullopt));
}

Move ScreenlessGame::nextMove() const {
    return chooseMove(activePlayer(), level_);
}

void ScreenlessGame::play(const Move& move) {
    activePlayer().play(move);
    continueAfterMove();
}

void ScreenlessGame::playMove() {
    // The cast holds because layOutTable() puts a NonHumanRanvelPlayer on every seat, seat 0
    // included.
    static_cast<NonHumanRanvelPlayer&>(activePlayer()).makeMove();
    continueAfterMove();
}

void ScreenlessGame::continueAfterMove() {
    // Clears the played card, which fillHandOf() would otherwise find as if it had just been
    // drawn. value() throws if the move announced nothing.
    const Move shown = std::exchange(announced_, std::nullopt).value().move();
    switch (PlayerSet::instance().nextStep(shown)) {
    case NextStep::GAME_OVER:
        over_ = true;
        break;
    case NextStep::NEXT_TURN:
        PlayerSet::instance().activateNextPlayer();
        fillHandOf(activePlayer());
        break;
    case NextStep::REFILL_HAND:
        fillHandOf(activePlayer());
        break;
    case NextStep::SAME_PLAYER:
        break;
    }
}

void ScreenlessGame::playRounds(int rounds) {
    while (rounds > 0 && !over_) {
        const bool wasTurnOfHuman = activePlayer().isHuman;
        playMove();
        // Only the change from another seat to seat 0 counts. If seat 0 is to move at the start,
        // the rest of that turn is not a round.
        if (!wasTurnOfHuman && activePlayer().isHuman)
            --rounds;
    }
}

void ScreenlessGame::playToEnd() {
    while (!over_)
        playMove();
}

} // namespace fennick::game
