// Real processes, each with a storage folder of its own, meet on one server, and one of them quits as closing the
// window does: at the table, told of a problem with the server connection, in the lobby, seated in a session that
// waits for its players, or on its result screen. Quitting is a way out as Back is, so the others must be told within
// seconds, and the session must be gone from the server by the time that the quitting app has ended; but a game that
// has ended by the rules must end so on every device, so its session goes only once the others have booked it.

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
constexpr auto UPLOAD = "/userAccounts/updateScore";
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

    /// Starts the players, the creator first and each joiner once the one before sits in the session, so that each
    /// process plays the seat of its number.
    void startInSeatOrder(std::deque<QProcess>& players, int numPlayers, std::uint32_t sessionId,
                          const std::function<QStringList(int)>& argumentsOf) {
        for (int player = 0; player < numPlayers; ++player) {
            while (player > 0 && std::cmp_less(seatsTaken(sessionId), player))
                ASSERT_FALSE(players.front().waitForFinished(POLL_MILLISECONDS)) << "the creator has ended";
            test::startAutoplay(players[player], home(player, numPlayers),
                                QStringList{player == 0 ? "online-create" : "online-join"} + argumentsOf(player));
        }
    }

    std::size_t seatsTaken(std::uint32_t sessionId) {
        const auto data = server.data();
        const auto session = data->sessions.find(sessionId);
        if (session != data->sessions.end())
            seats_ = session->second.players;
        return seats_.size();
    }

    /// The online games that the server counts for the account of the seat.
    std::uint32_t onlineGamesOf(int seat) {
        return server.data()->accounts.at(seats_.at(seat)).score(test_server::ONLINE_APP).number("total_games");
    }

    /// The seat of the player whose move the server took last, or -1.
    int lastMover() const {
        const auto last = server.lastRequest(MOVE);
        const auto seat = last ? std::ranges::find(seats_, last->number("user_id")) : seats_.end();
        return seat == seats_.end() ? -1 : static_cast<int>(seat - seats_.begin());
    }

    static constexpr int POLL_MILLISECONDS = 20;

    test_server::GameServer server;
    test_server::HttpListener listener{server};

private:
    /// The accounts of the seats, as the session record had them last.
    std::vector<std::uint32_t> seats_;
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

struct LastMove {
    const char* name;
    int numPlayers;
    std::uint32_t sessionId;
    /// The seat that makes the last move of the session's first game.
    int lastMover;
};

void PrintTo(const LastMove& game, std::ostream* out) {
    *out << game.name;
}

class OnlineQuitAtTheResultTest : public OnlineQuitTest, public testing::WithParamInterface<LastMove> {};

INSTANTIATE_TEST_SUITE_P(Sessions, OnlineQuitAtTheResultTest,
                         testing::Values(LastMove{"TwoPlayers", 2, 162, 1}, LastMove{"ThreePlayers", 3, 199, 0}),
                         [](const auto& game) { return game.param.name; });

// The player who made the last move quits as its result screen shows, a moment after that move, while the others
// have not read it yet. They end the game by the rules all the same, and upload it.
TEST_P(OnlineQuitAtTheResultTest, APlayerWhoQuitsAsTheResultShowsLeavesTheOthersTheirGame) {
    const auto [name, numPlayers, sessionId, quitting] = GetParam();
    server.data()->lastSessionId = sessionId - 1;
    std::deque<QProcess> players(numPlayers);
    ASSERT_NO_FATAL_FAILURE(startInSeatOrder(players, numPlayers, sessionId, [quitting](int player) {
        return player == quitting ? QStringList{"--app-timeouts", "--quit-at", "upload"}
                                  : QStringList{"--app-timeouts"};
    }));

    std::optional<RealClock::time_point> quitAt;
    std::optional<Milliseconds> quitTook;
    const std::vector<std::string> words = awaitTheWords(players, [&] {
        seatsTaken(sessionId);
        QProcess& quitter = players[quitting];
        if (!quitAt && quitter.peek(quitter.bytesAvailable()).contains("quit at the upload"))
            quitAt = RealClock::now();
        if (quitAt && !quitTook && quitter.state() == QProcess::NotRunning)
            quitTook = std::chrono::duration_cast<Milliseconds>(RealClock::now() - *quitAt);
    });
    std::cout << "From the quit to the app's end: " << (quitTook ? quitTook->count() : -1) << " ms\n";
    RecordProperty("quitTookMs", std::to_string(quitTook ? quitTook->count() : -1));
    ASSERT_EQ(lastMover(), quitting) << "the session deals another game than this case is made for";
    EXPECT_THAT(players[quitting].readAllStandardOutput().toStdString(), testing::HasSubstr("quit at the upload"));
    for (int seat = 0; seat < numPlayers; ++seat) {
        if (seat == quitting)
            continue;
        SCOPED_TRACE(seat);
        // The session goes once the quitter has seen every seat booked, maybe before this one has seen them all: its
        // result screen then ends all the same, once its own upload has ended, and tells of no abort.
        EXPECT_THAT(words[seat], testing::IsEmpty());
        EXPECT_EQ(onlineGamesOf(seat), 1U) << "an aborted game is not booked";
    }
    EXPECT_TRUE(server.data()->sessions.empty());
}

// The joiner's network is out for nine seconds from its tenth move, which is not taken; told of a problem with the
// server connection, it quits. Its removal keeps trying for as long as the quit waits, and lands once the network is
// back, so the creator is told.
TEST_F(OnlineQuitTest, ARemovalAtQuitOutlastsAnOutageOfNineSeconds) {
    constexpr int JOINER = 1;
    constexpr int MOVES_BEFORE = 9;
    constexpr auto OUTAGE = 9s;
    constexpr std::uint32_t SESSION_ID = 199;
    server.data()->lastSessionId = SESSION_ID - 1;
    std::deque<QProcess> players(2);
    ASSERT_NO_FATAL_FAILURE(startInSeatOrder(players, 2, SESSION_ID, [](int player) {
        return player == JOINER ? QStringList{"--app-timeouts", "--quit-when-told"} : QStringList{"--app-timeouts"};
    }));

    std::optional<RealClock::time_point> outage;
    const test::Words words = test::awaitTheWords(players, 1min, [&] {
        if (!outage && seatsTaken(SESSION_ID) == 2) {
            const std::uint32_t joiner = server.data()->sessions.at(SESSION_ID).players.at(JOINER);
            const auto moves = server.requests(MOVE);
            if (std::ranges::count(moves, joiner, [](const auto& move) { return move.number("user_id"); }) ==
                MOVES_BEFORE) {
                server.inject(Fault::unavailable().from(server.data()->accounts.at(joiner).email));
                // A removal names no player, and only the joiner's comes before the creator is told.
                server.inject(Fault::unavailable(), Routes::ROUTE_REMOVE_SESSION);
                outage = RealClock::now();
            }
        }
        if (outage && RealClock::now() > *outage + OUTAGE)
            server.clearFaults();
    });
    std::cout << "From the first player's end to the last one's: " << words.span.count() << " ms\n";
    RecordProperty("toldWithinMs", std::to_string(words.span.count()));

    ASSERT_TRUE(outage) << "the joiner made fewer moves";
    EXPECT_THAT(words.said[JOINER], testing::EndsWith(CONNECTION_PROBLEM));
    EXPECT_THAT(words.said[0], testing::EndsWith(ABORTED));
    EXPECT_TRUE(server.data()->sessions.empty());
}

} // namespace
} // namespace fennick
