// Real processes meet in the lobby of a server that stops answering the reads of a session once it is full, until one
// player has been told that the game cannot be started. Each player closes the word and goes on in the lobby, as a
// person would. The page of pending sessions lists only sessions with a free seat, so it cannot show the full one: the
// players must still know the session that they sit in, play their game in it, and open or join no other.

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
using RealClock = std::chrono::steady_clock;

constexpr auto CREATE_SESSION = "/sessions/createSession";
constexpr auto SUBSCRIBE = "/sessions/subscribeToSession";
constexpr std::array SESSION_READS{"/sessions/getSession", "/sessions/getUserStates"};
constexpr auto TOLD = "told The game cannot be started!\n";
/// Longer than the app waits for the silence of a read.
constexpr Milliseconds SLOW_READ = 3s;
constexpr int POLL_MILLISECONDS = 5;
/// Far more than the players need, who wait a minute at most for each other in a full session.
constexpr auto GIVE_UP_AFTER = 5min;

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class LobbySlowReadsTest : public test::Fixture, public testing::WithParamInterface<int> {
protected:
    /// Returns what each player prints, and its complaint if it has one.
    std::vector<std::string> play(int numPlayers) {
        std::deque<QProcess> players(numPlayers);
        for (int player = 0; player < numPlayers; ++player) {
            const QString home = storage.filePath(QString::number(player));
            test::startAutoplay(players[player], test::prepareOnlinePlayer(home, player, numPlayers, listener_.url()),
                                {player == 0 ? "online-create" : "online-join", "--games", "1", "--app-timeouts",
                                 "--close-lobby-words"});
        }

        std::vector<std::string> outputs(numPlayers);
        const auto ended = [](QProcess& player) { return player.state() == QProcess::NotRunning; };
        const auto start = RealClock::now();
        bool slowed = false;
        for (std::size_t turn = 0; !std::ranges::all_of(players, ended); ++turn) {
            if (RealClock::now() > start + GIVE_UP_AFTER)
                break;
            QProcess& player = players[turn % players.size()];
            player.waitForFinished(POLL_MILLISECONDS);
            outputs[turn % players.size()] += player.readAllStandardOutput().toStdString();
            if (!slowed && full(numPlayers)) {
                for (const char* route : SESSION_READS)
                    server.inject(Fault::stall(SLOW_READ), route, test_server::GameServer::ALWAYS);
                slowed = true;
            }
            if (slowed && !answering_ &&
                std::ranges::any_of(outputs, [](const auto& out) { return out.find(TOLD) != std::string::npos; })) {
                server.clearFaults();
                answering_ = true;
            }
        }
        seconds_ = std::chrono::duration_cast<std::chrono::seconds>(RealClock::now() - start).count();

        for (std::size_t player = 0; player < players.size(); ++player) {
            std::string& output = outputs[player];
            if (!ended(players[player])) {
                players[player].kill();
                players[player].waitForFinished();
                output += "still waiting\n";
            }
            output += players[player].readAllStandardOutput().toStdString();
            if (players[player].exitStatus() != QProcess::NormalExit || players[player].exitCode() != 0)
                output += "failed: " + players[player].readAllStandardError().toStdString();
        }
        return outputs;
    }

    bool full(int numPlayers) {
        const auto data = server.data();
        return std::ranges::any_of(data->sessions,
                                   [&](const auto& each) { return std::ssize(each.second.players) == numPlayers; });
    }

    test_server::GameServer server;
    /// Whether the reads have been answered again, once a player was told.
    bool answering_ = false;
    long seconds_ = 0;

private:
    test_server::HttpListener listener_{server};
};

INSTANTIATE_TEST_SUITE_P(Players, LobbySlowReadsTest, testing::Values(2, 3),
                         [](const auto& players) { return std::to_string(players.param) + "Players"; });

TEST_P(LobbySlowReadsTest, PlayersToldInAFullSessionStayInItAndPlayThere) {
    const int numPlayers = GetParam();
    std::vector<std::string> outputs = play(numPlayers);
    int told = 0;
    for (std::string& output : outputs) {
        told += countOf(output, TOLD);
        // The last one to leave may see "Play again" withdrawn while it reads the result.
        for (const char* line : {TOLD, test::PLAY_AGAIN_WITHDRAWN}) {
            for (std::size_t at; (at = output.find(line)) != std::string::npos;)
                output.erase(at, std::strlen(line));
        }
    }
    std::cout << told << " words closed, " << server.requests(CREATE_SESSION).size() << " sessions opened, " << seconds_
              << " s\n";
    EXPECT_TRUE(answering_) << "somebody was told";
    EXPECT_THAT(outputs.front(), testing::MatchesRegex("end winner=[0-3] points=[1-9][0-9]* moves=[1-9][0-9]*\n"));
    EXPECT_THAT(outputs, testing::Each(outputs.front()));
    EXPECT_EQ(server.requests(CREATE_SESSION).size(), 1U);
    EXPECT_EQ(server.requests(SUBSCRIBE).size(), static_cast<std::size_t>(numPlayers - 1));
    EXPECT_TRUE(server.data()->sessions.empty());
}

} // namespace
} // namespace fennick
