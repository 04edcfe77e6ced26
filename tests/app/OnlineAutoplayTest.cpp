// Real processes, each with a storage folder of its own, meet in the lobby of one server and play each other.

#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/Files.h"
#include "platform/core/ProcessWide.h"
#include "support/Fixture.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include <deque>

namespace fennick {
namespace {

using foundation::Settings;

constexpr int POLL_MILLISECONDS = 50;

class OnlineAutoplayTest : public test::Fixture {
protected:
    /// Returns what each player prints, and its complaint if it has one.
    std::vector<std::string> play(int numPlayers, std::uint32_t sessionId, const QStringList& options = {}) {
        server.data()->lastSessionId = sessionId - 1;
        std::deque<QProcess> players(numPlayers);
        for (int player = 0; player < numPlayers; ++player) {
            test::startAutoplay(players[player], prepareStorage(player, numPlayers),
                                QStringList{player == 0 ? "online-create" : "online-join", "--games", "2"} + options);
        }

        // When one fails, the others would wait for it for ever.
        const auto ended = [](QProcess& player) {
            return player.state() == QProcess::NotRunning || player.waitForFinished(POLL_MILLISECONDS);
        };
        const auto failed = [&](QProcess& player) {
            return ended(player) && (player.exitStatus() != QProcess::NormalExit || player.exitCode() != 0);
        };
        while (std::ranges::none_of(players, failed) && !std::ranges::all_of(players, ended)) {
        }

        std::vector<std::string> outputs;
        for (QProcess& player : players) {
            outputs.push_back(player.readAllStandardOutput().toStdString());
            if (failed(player))
                outputs.back() += "failed: " + player.readAllStandardError().toStdString();
        }
        return outputs;
    }

    /// And the server has stored each move once.
    void expectTwoAgreedGames(const std::vector<std::string>& outputs) {
        EXPECT_THAT(outputs.front(),
                    testing::MatchesRegex("(end winner=[0-3] points=[1-9][0-9]* moves=[1-9][0-9]*\n){2}"));
        EXPECT_THAT(outputs, testing::Each(outputs.front()));
        const auto data = server.data();
        EXPECT_EQ(data->movesStored, movesIn(outputs.front()));
        EXPECT_TRUE(data->sessions.empty());
        for (const auto& [id, account] : data->accounts)
            EXPECT_EQ(account.score(test_server::ONLINE_APP).number("total_games"), 2U);
    }

    test_server::GameServer server;

private:
    static std::uint32_t movesIn(const std::string& output) {
        std::uint32_t moves = 0;
        const QRegularExpression count("moves=([0-9]+)");
        for (const auto& match : count.globalMatch(QString::fromStdString(output)))
            moves += match.captured(1).toUInt();
        return moves;
    }

    QString prepareStorage(int player, int numPlayers) {
        const QString home = storage.filePath(QString::number(player));
        processWide<platform::Directories>().storage = test::storageIn(home);
        test::loadGameSettings();
        Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, listener_.url());
        Settings::set(foundation::SettingsKeys::UNIQUE_ID, QString::number(player));
        game::GameOptions{.online = true, .numPlayers = numPlayers, .numReserveCards = 5}.exportToSettings();
        return home;
    }

    test_server::HttpListener listener_{server};
};

// Each move takes a real poll, so these are sessions whose first two deals are quickly won.

TEST_F(OnlineAutoplayTest, TwoPlayersAgreeOnAGameAndOnTheNext) {
    expectTwoAgreedGames(play(2, 162));
}

TEST_F(OnlineAutoplayTest, FourPlayersAgreeOnAGameAndOnTheNext) {
    expectTwoAgreedGames(play(4, 599));
}

struct Trouble {
    const char* name;
    int numPlayers;
    /// Where the answer to a move comes 1.5 s late, with the app's own time-outs, which give up after 1 s of silence.
    /// Else one answer in ten to a move or to a reset is lost, each after the server has acted.
    bool lateMoves;
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

class TroubledServerTest : public OnlineAutoplayTest, public testing::WithParamInterface<Trouble> {};

TEST_P(TroubledServerTest, EachMoveIsStoredOnceAndEveryPlayerAgreesOnBothGames) {
    const auto& [name, numPlayers, lateMoves] = GetParam();
    constexpr auto CREATE_ACTIVITY = "/activities/createActivity";
    constexpr auto RESET_SESSION = "/sessions/resetSession";
    constexpr auto CREATE_SESSION = "/sessions/createSession";
    constexpr auto SUBSCRIBE = "/sessions/subscribeToSession";
    QStringList options;
    if (lateMoves) {
        server.inject(test_server::Fault::delay(1500ms), CREATE_ACTIVITY);
        options << "--app-timeouts";
    } else {
        // From the first on, so that the answers to the creation, the first seat and the first reset are lost.
        for (const char* route : {CREATE_SESSION, SUBSCRIBE, CREATE_ACTIVITY, RESET_SESSION})
            server.injectEvery(10, test_server::Fault::dropReply(), route);
    }
    expectTwoAgreedGames(play(numPlayers, numPlayers == 2 ? 162 : 599, options));
    EXPECT_EQ(server.requests(RESET_SESSION).size(), static_cast<std::size_t>(numPlayers));
    EXPECT_EQ(server.requests(CREATE_SESSION).size(), 1U);
    EXPECT_EQ(server.requests(SUBSCRIBE).size(), static_cast<std::size_t>(numPlayers - 1));
}

INSTANTIATE_TEST_SUITE_P(Servers, TroubledServerTest,
                         testing::Values(Trouble{"TwoPlayersLosingAnswers", 2, false},
                                         Trouble{"FourPlayersLosingAnswers", 4, false},
                                         Trouble{"TwoPlayersWithLateMoves", 2, true},
                                         Trouble{"FourPlayersWithLateMoves", 4, true}),
                         [](const testing::TestParamInfo<Trouble>& info) { return info.param.name; });

} // namespace
} // namespace fennick
