// What a frame of the fullest table costs on a phone's screen: the game view as the app shows it, from the clock's tick
// to the pixels in the window. The yardstick is Frame/Blit, one copy of the screen: a travelling card may take 5 of
// them, a full repaint 15 and a turn of the device 100.

#include "app-state/AppState.h"
#include "display/animation/Frames.h"
#include "sandbox/Sandbox.h"
#include "table/animations/CardAnimations.h"
#include "table/controllers/GameMode.h"
#include "table/play/Game.h"
#include "table/play/GameTable.h"
#include "tables/SampleTable.h"
#include "tables/TablePlayer.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace fennick::bench {

namespace {

using namespace table;

class CrowdedGame {
public:
    CrowdedGame() {
        tools::loadAppState(driver);
        game::GameOptions{.numPlayers = 4}.exportToSettings();
        tools::navigatorOf(driver);
        GameMode::navigateToGame(GameMode::START_GAME_VS_NON_HUMAN);
        driver.settle();
        tools::TablePlayer(driver).awaitTurn();
        tools::crowdRunningGame();
        table().redraw();
        paintWindow();
    }

    void paintWindow() {
        driver.settle();
        QCoreApplication::processEvents();
    }

    [[nodiscard]] static GameTable& table() { return tools::TablePlayer::game()->table(); }

    tools::Sandbox sandbox;
    tools::StageDriver driver{sandbox.clock, tools::PHONE_PORTRAIT};
};

void blit(benchmark::State& state) {
    QImage source(tools::PHONE_PORTRAIT.pixels, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target = source.copy();
    for (auto _ : state)
        QPainter(&target).drawImage(0, 0, source);
}

/// The stock card of the farthest opponent flies to a building pile and lands, over and over.
void cardMoves(benchmark::State& state) {
    CrowdedGame game;
    GameSkin& skin = game.table().skin();
    const auto stockPile = skin.playerSkins().back().reserve;
    const auto flight = make<DiscardCard>(skin);
    const auto takeOff = [&] { flight->play(stockPile->source()); };
    flight->create(stockPile, skin.commonSkin().sequences.back());
    flight->addEventListener(CardAnimation::COMPLETE, flight, takeOff);
    takeOff();

    for (auto _ : state) {
        game.driver.wait(display::timeToNextFrame());
        game.paintWindow();
    }
    flight->stop();
}

void fullRepaint(benchmark::State& state) {
    CrowdedGame game;
    for (auto _ : state) {
        game.driver.stage().invalidatePaint();
        game.paintWindow();
    }
}

void rotation(benchmark::State& state) {
    CrowdedGame game;
    for (auto _ : state) {
        game.driver.rotate();
        game.paintWindow();
    }
}

BENCHMARK(blit)->Name("Frame/Blit")->Unit(benchmark::kMillisecond);
BENCHMARK(cardMoves)->Name("Frame/CardMoves")->Unit(benchmark::kMillisecond);
BENCHMARK(fullRepaint)->Name("Frame/FullRepaint")->Unit(benchmark::kMillisecond);
BENCHMARK(rotation)->Name("Frame/Rotation")->Unit(benchmark::kMillisecond);

} // namespace

} // namespace fennick::bench
