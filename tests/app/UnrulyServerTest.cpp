// Runs the program itself against a game server whose answers trickle or never end.

#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/Files.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

namespace fennick {
namespace {

using test_server::Fault;

// The address sanitizer keeps shadow memory and freed blocks, so a figure of memory means nothing under it.
#ifdef __SANITIZE_ADDRESS__
constexpr bool MEMORY_TELLS = false;
#else
constexpr bool MEMORY_TELLS = true;
#endif

/// The peak resident size of the largest program that this one has started and seen end.
double peakMegabytesOfEndedPrograms() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

struct UnrulyAnswer {
    const char* name;
    Fault fault;
};

void PrintTo(const UnrulyAnswer& answer, std::ostream* out) {
    *out << answer.name;
}

struct UnrulyServerTest : test::Fixture, testing::WithParamInterface<UnrulyAnswer> {
    UnrulyServerTest() {
        processWide<platform::Directories>().storage = test::storageIn(storage.path());
        test::loadGameSettings();
        foundation::Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, listener.url());
        game::GameOptions{.numPlayers = 2, .numReserveCards = 5}.exportToSettings();
    }

    test_server::GameServer server;
    test_server::HttpListener listener{server};
};

TEST_P(UnrulyServerTest, TheStartEndsAndAGameIsPlayedInLittleMemory) {
    server.inject(GetParam().fault);

    QProcess program;
    test::startAutoplay(program, storage.path(), {"computer"});
    const auto [exitCode, output, errors] = test::awaitOutcome(program);

    EXPECT_EQ(exitCode, 0) << errors;
    EXPECT_THAT(output, testing::MatchesRegex("end winner=[01] points=[0-9]+\n"));
    EXPECT_THAT(server.requests(), testing::Not(testing::IsEmpty()));
    if (MEMORY_TELLS) {
        EXPECT_LT(peakMegabytesOfEndedPrograms(), 150);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, UnrulyServerTest,
    testing::Values(
        // Each byte comes well within the idle time-out, so only the deadline ends an answer of more than thirty bytes.
        UnrulyAnswer{"Trickles", Fault::trickle(300ms)},
        // At the full speed of the loopback, far past the size limit of an answer.
        UnrulyAnswer{"NeverEnds", Fault::endless()}),
    [](const testing::TestParamInfo<UnrulyAnswer>& info) { return info.param.name; });

} // namespace
} // namespace fennick
