// Runs the program itself against a game server behind a web server that answers as HTTP allows, in ways that the game
// server itself does not.

#include "app/StoredGames.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/Files.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <gmock/gmock.h>

namespace fennick {
namespace {

using test_server::WebServerHabits;

struct Habit {
    const char* name;
    WebServerHabits habits;
};

void PrintTo(const Habit& habit, std::ostream* out) {
    *out << habit.name;
}

struct WebServerTest : test::Fixture, testing::WithParamInterface<Habit> {
    WebServerTest() {
        processWide<platform::Directories>().storage = test::storageIn(storage.path());
        test::loadGameSettings();
        foundation::Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, listener.url());
        game::GameOptions{.numPlayers = 2, .numReserveCards = 5}.exportToSettings();
    }

    test_server::GameServer server;
    test_server::HttpListener listener{server, 0, GetParam().habits};
};

TEST_P(WebServerTest, AGameAgainstTheComputerIsBookedToTheAccount) {
    QProcess program;
    test::startAutoplay(program, storage.path(), {"computer"});
    const auto [exitCode, output, errors] = test::awaitOutcome(program);

    ASSERT_EQ(exitCode, 0) << errors;
    EXPECT_THAT(output, testing::MatchesRegex("end winner=[01] points=[0-9]+\n"));
    // The server has booked the game, and the device has heard so and keeps nothing of it.
    EXPECT_EQ(test::offlineGamesIn(server.data().database), 1);
    EXPECT_EQ(test::storedGames(test::storageIn(storage.path())).booked, 0);
}

INSTANTIATE_TEST_SUITE_P(Habits, WebServerTest,
                         testing::Values(Habit{"SendsInterimAnswers", {.interimAnswers = true}},
                                         Habit{"Compresses", {.compresses = true}},
                                         Habit{"Both", {.interimAnswers = true, .compresses = true}}),
                         [](const testing::TestParamInfo<Habit>& info) { return info.param.name; });

} // namespace
} // namespace fennick
