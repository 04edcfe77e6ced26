#pragma once

// The one entry to the game table.
//
//     GameMode::navigateToGame(GameMode::START_GAME_VS_HUMAN);

#include "display/navigation/View.h"

namespace fennick::table {

class GameControllerBase;
class IGameView;

struct GameMode {
    enum Value {
        CONTINUE_GAME_VS_NON_HUMAN,
        START_GAME_VS_NON_HUMAN,
        PLAY_AGAIN_VS_NON_HUMAN,
        START_GAME_VS_HUMAN,
        RESTART_GAME_VS_HUMAN,
        START_ONLINE_GAME,
        RESTART_ONLINE_GAME,
    };

    /// What the table needs of the libraries above it. The application fills them in.
    struct Factories {
        display::ViewFactory gameOverVsNonHuman;
        display::ViewFactory gameOverVsHuman;
        std::function<std::shared_ptr<GameControllerBase>()> onlineController;
    };
    static Factories& factories();

    /// Pushes the game view; to play again or to restart, pops the result screen that lies on it. Before a new game
    /// against the computer, fill the game log's options from the settings: they are what is saved.
    static void navigateToGame(Value mode);

    /// For the game view: sets a game of the last mode up, and returns its controller. A restart keeps the controller.
    static std::shared_ptr<GameControllerBase> instantiateGameController(std::weak_ptr<IGameView> view);
};

} // namespace fennick::table
