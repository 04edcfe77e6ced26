// Real processes, each with a storage folder of its own, meet on one server, and one of them quits as closing the
// window does: at the table, told of a problem with the server connection, or in the lobby, seated in a session that
// waits for its players. Quitting is a way out as Back is, so the others must be told within seconds, and the session
// must be gone from the server by the time that the quitting app has ended.

#include "app/OnlinePlayers.h"
#include "online/session/SessionConnection.h"
#include "server/RequestBase.h"
#include "support/Fixture.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <gmock/gmock.h>

#include <deque>

namespace fennick {
namespace {

using Routes = online::SessionConnection;
using test_server::Fault;
using RealClock = std::chrono::steady_clock;

constexpr auto MOVE = "/activities/createActivity";
constexpr auto ABORTED = "fennick-autoplay: The game has been aborted!\n";
constexpr auto CONNECTION_PROBLEM = "fennick-autoplay: There was a problem with the server connection!\n";
constexpr auto CANNOT_START = "fennick-autoplay: The game cannot be started!\n";
/// Far more than the others need to hear of the session's end.
constexpr auto TOLD_WITHIN = 30s;
/// The attempts of the quitting player's removal that meet the outage: the network is back a second or so later.
constexpr int REMOVALS_UNAVAILABLE = 3;

class OnlineQuitTest : public test::Fixture {
protected:
    QString home(int player, int numPlayers) {
        return test::prepareOnlinePlayer(storage.filePath(QString::number(player)), player, numPlayers, listener.url());
    }

    /// What each player has said at its end, with the span from the first end to the last one recorded.
    std::vector<std::string> awaitTheWords(std::deque<QProcess>& players, const std::function<void()>& meanwhile = {}) {
        const test::Words words = test::awaitTheWords(players, TOLD_WITHIN, meanwhile);
        std::cout << "From the first player's end to the last one's: " << words.span.count() << " ms\n";
        RecordProperty("toldWithinMs", std::to_string(words.span.count()));
        return words.said;
    }

    test_server::GameServer server;
    test_server::HttpListener listener{server};
};

struct Table {
    const char* name;
    int numPlayers;
    std::uint32_t sessionId;
};

void PrintTo(const Table& table, std::ostream* out) {
    *out << table.name;
}

class OnlineQuitAtTheTableTest : public OnlineQuitTest, public testing::WithParamInterface<Table> {};

INSTANTIATE_TEST_SUITE_P(Sessions, OnlineQuitAtTheTableTest,
                         testing::Values(Table{"TwoPlayers", 2, 162}, Table{"ThreePlayers", 3, 199}),
                         [](const auto& table) { return table.param.name; });

// The server stops taking moves: the player whose move it is is told of a problem with the server connection, and
// quits at once. Its removal meets the outage too, and lands once the network is back.
TEST_P(OnlineQuitAtTheTableTest, APlayerWhoQuitsAtAConnectionProblemLeavesNobodyWaiting) {
    const int numPlayers = GetParam().numPlayers;
    server.data()->lastSessionId = GetParam().sessionId - 1;
    std::deque<QProcess> players(numPlayers);
    for (int player = 0; player < numPlayers; ++player) {
        test::startAutoplay(players[player], home(player, numPlayers),
                            {player == 0 ? "online-create" : "online-join", "--app-timeouts", "--quit-when-told"});
    }

    bool injected = false;
    const std::vector<std::string> words = awaitTheWords(players, [&] {
        if (!injected && test::allPlaying(server, numPlayers)) {
            server.inject(Fault::unavailable(), MOVE);
            server.inject(Fault::unavailable(), Routes::ROUTE_REMOVE_SESSION, REMOVALS_UNAVAILABLE);
            injected = true;
        }
    });

    EXPECT_TRUE(injected);
    EXPECT_EQ(std::ranges::count_if(words, [](const auto& each) { return each.ends_with(CONNECTION_PROBLEM); }), 1)
        << testing::PrintToString(words);
    EXPECT_EQ(std::ranges::count_if(words, [](const auto& each) { return each.ends_with(ABORTED); }), numPlayers - 1)
        << testing::PrintToString(words);
    EXPECT_TRUE(server.data()->sessions.empty());
    // The one who quit sent it once, and each of the others on being told.
    EXPECT_EQ(server.requests(Routes::ROUTE_REMOVE_SESSION).size(),
              static_cast<std::size_t>(numPlayers - 1 + REMOVALS_UNAVAILABLE + 1));
}

struct Seat {
    const char* name;
    /// Else the player who quits opens the session, alone in it.
    bool joins;
    /// The quitting player is told that the game cannot be started before it quits, since the server does not answer
    /// the reads of its session; else it quits as soon as it sits there.
    bool told;
};

void PrintTo(const Seat& seat, std::ostream* out) {
    *out << seat.name;
}

class OnlineQuitInTheLobbyTest : public OnlineQuitTest, public testing::WithParamInterface<Seat> {};

INSTANTIATE_TEST_SUITE_P(Seats, OnlineQuitInTheLobbyTest,
                         testing::Values(Seat{"Creator", false, false}, Seat{"Joiner", true, false},
                                         Seat{"CreatorToldTheGameCannotBeStarted", false, true}),
                         [](const auto& seat) { return seat.param.name; });

TEST_P(OnlineQuitInTheLobbyTest, APlayerWhoQuitsWhileSeatedTakesTheSessionAlong) {
    const auto [name, joins, told] = GetParam();
    // A session that the joiner does not fill, so that both wait for a third player.
    const int numPlayers = joins ? 3 : 2;
    if (told)
        server.inject(Fault::unavailable(), Routes::ROUTE_GET_SESSION, 1 + server::RequestBase::DEFAULT_MAX_RETRIES);
    std::deque<QProcess> players(joins ? 2 : 1);
    if (joins)
        test::startAutoplay(players.front(), home(0, numPlayers), {"online-create", "--app-timeouts"});
    QProcess& quitting = players.back();
    test::startAutoplay(
        quitting, home(1, numPlayers),
        {joins ? "online-join" : "online-create", "--app-timeouts", told ? "--quit-when-told" : "--quit-when-seated"});

    if (!told) {
        for (QByteArray output; !output.contains("seated\n");) {
            ASSERT_TRUE(quitting.waitForReadyRead(-1)) << quitting.readAllStandardError().toStdString();
            output += quitting.peek(quitting.bytesAvailable());
        }
        const auto quitAt = RealClock::now();
        quitting.waitForFinished(-1);
        const auto took = std::chrono::duration_cast<Milliseconds>(RealClock::now() - quitAt);
        std::cout << "From the quit to the app's end: " << took.count() << " ms\n";
        RecordProperty("quitTookMs", std::to_string(took.count()));
    }
    quitting.waitForFinished(-1);
    EXPECT_TRUE(server.data()->sessions.empty()) << "when the app that quit has ended";
    EXPECT_EQ(server.requests(Routes::ROUTE_REMOVE_SESSION).size(), 1U);

    const std::vector<std::string> words = awaitTheWords(players);
    if (told) {
        EXPECT_THAT(words.back(), testing::EndsWith(CANNOT_START));
    }
    if (joins) {
        EXPECT_THAT(words.front(), testing::EndsWith(CANNOT_START)) << "the creator left behind";
    }
}

} // namespace
} // namespace fennick
