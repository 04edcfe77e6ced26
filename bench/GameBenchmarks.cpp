// The game core should play 1,000 default games a second, and save or restore a very long game within one frame.

#include "game/cards/CommonRepository.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "game/selfplay/ScreenlessGame.h"
#include "sandbox/Sandbox.h"

#include <benchmark/benchmark.h>

namespace fennick::bench {

namespace {

using namespace game;

/// Its log has 4,687 entries, six times the usual.
void playLongGame() {
    // The seed picks the deal, so a change of seed or options gives a game of another length.
    constexpr int SEED = 1892656832;
    const GameOptions options{.numPlayers = 4, .numReserveCards = 30, .kingAsJoker = false};
    ScreenlessGame::deal(options, SEED, LevelOfDifficulty::MODERATE_LEVEL)->playToEnd();
}

// Seeds run 1, 2, 3 and so on, so each pass deals with a seed of its own.
void playDefaultGames(benchmark::State& state) {
    const tools::Sandbox sandbox;
    int seed = 0;
    for (auto _ : state)
        ScreenlessGame::deal({}, ++seed)->playToEnd();
    // The last seed is also the number of games played; as a rate it is divided by the elapsed
    // time.
    state.counters["games"] = benchmark::Counter(seed, benchmark::Counter::kIsRate);
}

void saveLongGame(benchmark::State& state) {
    const tools::Sandbox sandbox;
    // Played once ahead of the timed loop; the log that it leaves in GameLogging is what gets
    // saved.
    playLongGame();
    for (auto _ : state) {
        if (!GameLogging::instance().exportGameOptionsAndActivities())
            return state.SkipWithError("the game was not saved");
    }
}

void restoreLongGame(benchmark::State& state) {
    const tools::Sandbox sandbox;
    playLongGame();
    auto& logging = GameLogging::instance();
    logging.exportGameOptionsAndActivities();
    for (auto _ : state) {
        // The cards and decks are set up anew before each restore, and that work counts in the
        // measured time.
        CommonRepository::initialize(logging.gameOptions);
        PlayerSet::instance().resetCardsAndDecks();
        logging.restoreGame();
        // Without this check a restore that did nothing would pass for a very fast one.
        if (logging.log().empty())
            return state.SkipWithError("the game was not restored");
    }
}

BENCHMARK(playDefaultGames)->Unit(benchmark::kMillisecond);
// Wall-clock time also counts the waits for the disk, which CPU time would leave out.
BENCHMARK(saveLongGame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(restoreLongGame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace fennick::bench
