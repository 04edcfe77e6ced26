// Real processes, each with a storage folder of its own, play an online game until the server refuses a move. The
// player who made it is told that the game has been aborted, and quits the app at once, as closing the window does.
// The others must be told too within seconds, and each device must have ended the session once.

#include "app/OnlinePlayers.h"
#include "support/Fixture.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <gmock/gmock.h>

#include <deque>

namespace fennick {
namespace {

using test_server::Fault;

constexpr auto MOVE = "/activities/createActivity";
constexpr auto REMOVE = "/sessions/removeSession";
constexpr auto ABORTED = "fennick-autoplay: The game has been aborted!\n";
/// Far more than the others need to hear of the session's end.
constexpr auto TOLD_WITHIN = 30s;

struct Table {
    const char* name;
    int numPlayers;
    std::uint32_t sessionId;
    /// The first attempt to end the session, the told player's, finds the server unavailable: the app has quit by
    /// the time of the next.
    bool firstRemovalFails = false;
};

void PrintTo(const Table& table, std::ostream* out) {
    *out << table.name;
}

class OnlineAbortTest : public test::Fixture, public testing::WithParamInterface<Table> {
protected:
    test_server::GameServer server;
    test_server::HttpListener listener{server};
};

INSTANTIATE_TEST_SUITE_P(Sessions, OnlineAbortTest,
                         testing::Values(Table{"TwoPlayers", 2, 162}, Table{"ThreePlayers", 3, 199},
                                         Table{"TwoPlayersTheFirstRemovalUnavailable", 2, 162, true}),
                         [](const auto& table) { return table.param.name; });

TEST_P(OnlineAbortTest, APlayerWhoQuitsOnBeingToldOfTheAbortLeavesNobodyWaiting) {
    const int numPlayers = GetParam().numPlayers;
    server.data()->lastSessionId = GetParam().sessionId - 1;
    if (GetParam().firstRemovalFails)
        server.inject(Fault::unavailable(), REMOVE, 1);
    std::deque<QProcess> players(numPlayers);
    for (int player = 0; player < numPlayers; ++player) {
        const QString home =
            test::prepareOnlinePlayer(storage.filePath(QString::number(player)), player, numPlayers, listener.url());
        test::startAutoplay(players[player], home,
                            {player == 0 ? "online-create" : "online-join", "--app-timeouts", "--quit-when-told"});
    }

    bool injected = false;
    const test::Words told = test::awaitTheWords(players, TOLD_WITHIN, [&] {
        if (!injected && test::allPlaying(server, numPlayers)) {
            server.inject(Fault::refuse(), MOVE, 1);
            injected = true;
        }
    });
    EXPECT_TRUE(injected);
    EXPECT_THAT(told.said, testing::Each(testing::EndsWith(ABORTED)));
    for (QProcess& player : players)
        EXPECT_THAT(test::printedLines(player), testing::Contains("told The game has been aborted!"));
    std::cout << "From the first player's end to the last one's: " << told.span.count() << " ms\n";
    RecordProperty("toldWithinMs", std::to_string(told.span.count()));

    const auto data = server.data();
    EXPECT_TRUE(data->sessions.empty());
    // The one who quit did not send it again at the quit, and nobody did on leaving the table.
    EXPECT_EQ(server.requests(REMOVE).size(),
              static_cast<std::size_t>(numPlayers + (GetParam().firstRemovalFails ? 1 : 0)));
}

} // namespace
} // namespace fennick
