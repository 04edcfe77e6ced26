// The display layer alone, on a phone's screen that is covered by 120 shadowed cards.

#include "display/elements/Image.h"
#include "driver/StageDriver.h"
#include "platform/Files.h"
#include "sandbox/Sandbox.h"

#include <benchmark/benchmark.h>

namespace fennick::bench {

namespace {

using namespace display;

constexpr int CARDS = 120;
// 120 cards in 8 columns make 15 rows.
constexpr int COLUMNS = 8;
constexpr QSizeF CARD_SIZE{126, 180};
// Across, 134 for a width of 126 leaves gaps of 8; down, 153 for a height of 180 makes each row
// cover 27 of the one above.
constexpr QSizeF CARD_PITCH{134, 153};

/// Measures a frame after each change, which is handed the topmost card and the number of the frame.
void paintAfter(benchmark::State& state, void (*change)(Element& card, int frame)) {
    const tools::Sandbox sandbox;
    const tools::StageDriver driver(sandbox.clock, tools::PHONE_PORTRAIT);
    Stage& stage = driver.stage();
    const auto back = Picture::fromFile(platform::installPath("assets/img/back/0.png"));
    for (int i = 0; i < CARDS; ++i) {
        const auto [row, column] = std::div(i, COLUMNS);
        auto card = stage.add<Image>(back);
        card->setSize(CARD_SIZE);
        card->setPosition(column * CARD_PITCH.width(), row * CARD_PITCH.height());
        card->setFilters({DropShadow{.blur = 6}});
    }
    // The first frame paints everything, so it is drawn before the timing starts.
    stage.validateNow();
    stage.render();

    int frame = 0;
    for (auto _ : state) {
        // The card added last lies at the back of the list. The first frame handed over is 1.
        change(*stage.elements().back(), ++frame);
        stage.validateNow();
        stage.render();
    }
}

void repaintAll(Element& card, int) {
    card.stage()->invalidatePaint();
}

void move(Element& card, int frame) {
    // The card goes from (0, 0) to (890, 2136) in 90 frames, then jumps back: frame 89 is the far
    // end, frame 90 the start.
    card.setPosition(frame % 90 * 10, frame % 90 * 24);
}

void pulseGlow(Element& card, int frame) {
    // The blur grows by 3 a frame from 36 to 213 and starts again at every 60th frame, so no two
    // successive frames share a glow.
    card.setFilters({Glow{.blur = 36.0 + frame % 60 * 3, .strength = 8}});
}

BENCHMARK_CAPTURE(paintAfter, , repaintAll)->Name("Paint/AllCards")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintAfter, , move)->Name("Paint/MovedCard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintAfter, , pulseGlow)->Name("Paint/PulsingGlow")->Unit(benchmark::kMillisecond);

} // namespace

} // namespace fennick::bench
