/*
 * Carries the chosen mode from the navigation to the game view. navigateToGame() stores it
 * process-wide before it pushes or pops a view, and instantiateGameController() reads it back to
 * choose or keep the controller and to prepare it.
 */
#include "table/controllers/GameMode.h"

#include "display/navigation/ViewNavigator.h"
#include "platform/core/ProcessWide.h"
#include "table/controllers/GameControllerVsHuman.h"
#include "table/controllers/GameControllerVsNonHuman.h"
#include "table/play/Game.h"

namespace fennick::table {

namespace {

struct LastMode {
    GameMode::Value value = GameMode::START_GAME_VS_NON_HUMAN;
};

bool restartsGame(GameMode::Value mode) {
    return mode == GameMode::RESTART_GAME_VS_HUMAN || mode == GameMode::RESTART_ONLINE_GAME;
}

std::shared_ptr<GameControllerBase> newControllerFor(GameMode::Value mode) {
    if (mode == GameMode::START_ONLINE_GAME)
        return GameMode::factories().onlineController();
    if (mode == GameMode::START_GAME_VS_HUMAN)
        return make<GameControllerVsHuman>();
    // Continuing, starting and playing again against the computer all end here; restarts never
    // reach this function.
    return make<GameControllerVsNonHuman>();
}

} // namespace

GameMode::Factories& GameMode::factories() {
    return processWide<Factories>();
}

void GameMode::navigateToGame(Value mode) {
    processWide<LastMode>().value = mode;
    display::ViewNavigator& navigator = *display::ViewNavigator::current();
    // Playing again pops a view as a restart does, but restartsGame() is false for it, so it gets
    // a new controller.
    if (restartsGame(mode) || mode == PLAY_AGAIN_VS_NON_HUMAN)
        navigator.popView();
    else
        navigator.pushView<Game>();
}

std::shared_ptr<GameControllerBase> GameMode::instantiateGameController(std::weak_ptr<IGameView> view) {
    const Value mode = processWide<LastMode>().value;
    const bool restart = restartsGame(mode);
    if (!restart)
        GameControllerBase::setInstance(newControllerFor(mode));

    auto controller = shared(GameControllerBase::instance());
    controller->setActiveView(std::move(view));
    // A restart skips this step and goes straight on to new piles with the options it had.
    if (!restart)
        controller->initializeCardsDependingOnGameOptions(mode == CONTINUE_GAME_VS_NON_HUMAN);
    controller->initializeGameEnvironment(restart);
    return controller;
}

} // namespace fennick::table
