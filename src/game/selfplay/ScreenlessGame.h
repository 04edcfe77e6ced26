#pragma once

// Plays the running game without a screen: it answers the game's events as the table would, and lets the computer
// choose the moves of every seat. Seat 0 counts as the human's, so the game can be saved, continued and undone.
// For tools, benchmarks and tests.
//
//     const auto game = ScreenlessGame::deal({.numPlayers = 3}, 777);
//     game->playRounds(4);
//     GameLogging::instance().exportGameOptionsAndActivities(); // the app now offers to continue this game

#include "game/Activity.h"
#include "game/GameOptions.h"
#include "game/computer/LevelOfDifficulty.h"

#include <optional>

namespace fennick::game {

class ScreenlessGame final : public Object {
public:
    enum class DealOrder { OFFLINE, ONLINE };

    /// Starts a new game, with the log on, and plays up to the starter's first move.
    static std::shared_ptr<ScreenlessGame> deal(const GameOptions& options, int seed,
                                                unsigned level = LevelOfDifficulty::EASY_LEVEL,
                                                DealOrder order = DealOrder::OFFLINE);
    /// Continues the saved game. Null if there is none, or if it cannot be restored.
    static std::shared_ptr<ScreenlessGame> resume(int seed, unsigned level = LevelOfDifficulty::EASY_LEVEL);

    /// Use deal() or resume().
    explicit ScreenlessGame(unsigned level) : level_(level) {}

    [[nodiscard]] bool over() const { return over_; }
    /// What the computer would do next for the active player.
    [[nodiscard]] Move nextMove() const;

    /// Makes one move for the active player, and goes on to where the next is due or the game is over.
    void play(const Move& move);
    void playMove();
    /// Plays until the turn has come to seat 0 so many times, or the game is over.
    void playRounds(int rounds);
    void playToEnd();

private:
    void layOutTable(const GameOptions& options, int seed);
    void dealHands();
    void fillHandOf(RanvelPlayer& player);
    void continueAfterMove();

    unsigned level_;
    bool ready_ = false;
    bool over_ = false;
    /// The card that waits to be shown. Answering inside its event would nest the whole game on the stack.
    std::optional<Activity> announced_;
};

} // namespace fennick::game
