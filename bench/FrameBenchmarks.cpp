// What a frame of the fullest table costs on a phone's screen. The yardstick is Frame/Blit, one copy of the screen: a
// travelling card may take 5 of them, a full repaint 15 and a turn of the device 100.

#include "driver/Sandbox.h"
#include "driver/StageDriver.h"
#include "tables/SampleTable.h"

#include <benchmark/benchmark.h>

namespace fennick::bench {

namespace {

class CrowdedTable {
public:
    CrowdedTable() {
        tools::loadCardDesign(driver_);
        tools::layOutCrowdedGame({.numPlayers = 4});
        table_ = driver_.show<tools::SampleTable>();
        runFrame();
    }

    void runFrame() {
        stage().validateNow();
        benchmark::DoNotOptimize(stage().render());
    }

    [[nodiscard]] display::Stage& stage() const { return driver_.stage(); }
    [[nodiscard]] table::GameSkin& skin() const { return table_->skin(); }

private:
    tools::Sandbox sandbox_;
    tools::StageDriver driver_{sandbox_.clock, tools::PHONE_PORTRAIT};
    std::shared_ptr<tools::SampleTable> table_;
};

void blit(benchmark::State& state) {
    QImage source(tools::PHONE_PORTRAIT.pixels, QImage::Format_RGB32);
    source.fill(Qt::darkGreen);
    QImage target = source.copy();
    for (auto _ : state)
        QPainter(&target).drawImage(0, 0, source);
}

void cardMoves(benchmark::State& state) {
    constexpr int FRAMES_OF_JOURNEY = 72;

    CrowdedTable table;
    const QRectF start = table.skin().playerSkins().back().reserve->place();
    const QRectF end = table.skin().playerSkins().front().helpDecks.back()->place();
    const auto card = table.skin().add<table::ShadedCardSkin>(table::CardSkin::back());
    card->setSizeAndPosition(start);
    card->showMovingCardShadow();

    int frame = 0;
    for (auto _ : state) {
        const double progress = double(++frame % FRAMES_OF_JOURNEY) / FRAMES_OF_JOURNEY;
        card->setPosition(start.topLeft() + progress * (end.topLeft() - start.topLeft()));
        table.runFrame();
    }
}

void fullRepaint(benchmark::State& state) {
    CrowdedTable table;
    for (auto _ : state) {
        table.stage().invalidatePaint();
        table.runFrame();
    }
}

void rotation(benchmark::State& state) {
    CrowdedTable table;
    for (auto _ : state) {
        table.stage().resizeWindow(table.stage().size().transposed().toSize());
        table.runFrame();
    }
}

BENCHMARK(blit)->Name("Frame/Blit")->Unit(benchmark::kMillisecond);
BENCHMARK(cardMoves)->Name("Frame/CardMoves")->Unit(benchmark::kMillisecond);
BENCHMARK(fullRepaint)->Name("Frame/FullRepaint")->Unit(benchmark::kMillisecond);
BENCHMARK(rotation)->Name("Frame/Rotation")->Unit(benchmark::kMillisecond);

} // namespace

} // namespace fennick::bench
