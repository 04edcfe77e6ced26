// Real processes, each with a storage folder of its own, meet on one server and play a game that ends by the rules.
// Then one joiner leaves: by Back from its result screen, by closing its window as the result shows, or over the
// advert. The others want a second game. Their game stands and is booked, so they must never be told that it has been
// aborted: within a minute "Play again", or the session's table after it, is withdrawn for good, and every account
// holds the game, the leaver's after its next start where it quit over the advert.

#include "app-state/AppState.h"
#include "app/OnlinePlayers.h"
#include "sandbox/Sandbox.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/EmbeddedServer.h"
#include "test-server/HttpListener.h"

#include <gmock/gmock.h>

#include <deque>

namespace fennick {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr auto TOLD_ABORTED = "told The game has been aborted!";
/// How long the others may take to see "Play again" withdrawn once the leaver has ended.
constexpr auto WITHDRAWN_WITHIN = 1min;
constexpr int POLL_MILLISECONDS = 20;

enum class Way { BACK, QUIT_AT_UPLOAD, QUIT_AT_ADVERT };

struct Leaving {
    const char* name;
    int numPlayers;
    /// One whose first deal is quickly won.
    std::uint32_t sessionId;
    Way way;
};

void PrintTo(const Leaving& leaving, std::ostream* out) {
    *out << leaving.name;
}

class OnlineResultLeaverTest : public testing::Test, public testing::WithParamInterface<Leaving> {
protected:
    OnlineResultLeaverTest() {
        const tools::Sandbox sandbox;
        for (int player = 0; player < GetParam().numPlayers; ++player)
            test::prepareOnlinePlayer(home(player), player, GetParam().numPlayers, listener.url());
    }

    [[nodiscard]] QString home(int player) const { return homes_.filePath(QString::number(player)); }

    /// The creator first, and each joiner once the one before sits in the session, so that each process plays the
    /// seat of its number; the last one leaves after one game, the others want two.
    void startInSeatOrder(std::deque<QProcess>& players) {
        const auto [name, numPlayers, sessionId, way] = GetParam();
        for (int player = 0; player < numPlayers; ++player) {
            while (player > 0 && std::cmp_less(seatsTaken(sessionId), player))
                ASSERT_FALSE(players.front().waitForFinished(POLL_MILLISECONDS)) << "the creator has ended";
            QStringList arguments{player == 0 ? "online-create" : "online-join", "--app-timeouts", "--games",
                                  player == leaver() ? "1" : "2"};
            if (player == leaver() && way != Way::BACK)
                arguments << "--quit-at" << (way == Way::QUIT_AT_ADVERT ? "advert" : "upload");
            test::startAutoplay(players[player], home(player), arguments);
        }
    }

    [[nodiscard]] int leaver() const { return GetParam().numPlayers - 1; }

    std::size_t seatsTaken(std::uint32_t sessionId) {
        const auto data = server.data();
        const auto session = data->sessions.find(sessionId);
        if (session != data->sessions.end())
            seats_ = session->second.players;
        return seats_.size();
    }

    [[nodiscard]] static std::uint32_t onlineGamesIn(test_server::Database& database, std::uint32_t account) {
        return database.findAccount(account)->score(test_server::ONLINE_APP).number("total_games");
    }

    /// Starts the app anew on the player's storage, in this process, with what the server holds, and gives every
    /// request of the start time to use up its attempts. Returns what the server holds then.
    test_server::Database restart(int player) {
        const tools::Sandbox sandbox;
        processWide<platform::Directories>().storage = test::storageIn(home(player));
        test_server::EmbeddedServer restarted;
        restarted.data().database = server.data().database;
        tools::StageDriver driver{sandbox.clock, {{800, 480}}};
        EXPECT_TRUE(tools::startApp(driver));
        driver.wait(30s);
        return restarted.data().database;
    }

    QTemporaryDir homes_;
    test_server::GameServer server;
    test_server::HttpListener listener{server};
    /// The accounts of the seats, as the session record had them last.
    std::vector<std::uint32_t> seats_;
};

INSTANTIATE_TEST_SUITE_P(Ways, OnlineResultLeaverTest,
                         testing::Values(Leaving{"TwoPlayersBack", 2, 162, Way::BACK},
                                         Leaving{"TwoPlayersQuitAtTheResult", 2, 162, Way::QUIT_AT_UPLOAD},
                                         Leaving{"TwoPlayersQuitOverTheAdvert", 2, 162, Way::QUIT_AT_ADVERT},
                                         Leaving{"ThreePlayersBack", 3, 199, Way::BACK},
                                         Leaving{"ThreePlayersQuitAtTheResult", 3, 199, Way::QUIT_AT_UPLOAD},
                                         Leaving{"ThreePlayersQuitOverTheAdvert", 3, 199, Way::QUIT_AT_ADVERT}),
                         [](const auto& leaving) { return leaving.param.name; });

TEST_P(OnlineResultLeaverTest, TheOthersSeePlayAgainWithdrawnAndAreNeverToldOfAnAbort) {
    const auto [name, numPlayers, sessionId, way] = GetParam();
    server.data()->lastSessionId = sessionId - 1;
    std::deque<QProcess> players(numPlayers);
    ASSERT_NO_FATAL_FAILURE(startInSeatOrder(players));

    std::optional<RealClock::time_point> leaverEnded;
    std::vector<std::optional<RealClock::time_point>> withdrawnAt(numPlayers);
    const test::Words words = test::awaitTheWords(players, WITHDRAWN_WITHIN, [&] {
        seatsTaken(sessionId);
        if (!leaverEnded && players[leaver()].state() == QProcess::NotRunning)
            leaverEnded = RealClock::now();
        for (int player = 0; player < leaver(); ++player) {
            if (!withdrawnAt[player] &&
                players[player].peek(players[player].bytesAvailable()).contains(test::PLAY_AGAIN_WITHDRAWN))
                withdrawnAt[player] = RealClock::now();
        }
    });
    ASSERT_TRUE(leaverEnded);
    ASSERT_EQ(seats_.size(), static_cast<std::size_t>(numPlayers));

    const std::string leaverSaid = players[leaver()].readAllStandardOutput().toStdString();
    EXPECT_EQ(players[leaver()].exitCode(), 0) << words.said[leaver()];
    if (way != Way::BACK) {
        EXPECT_THAT(leaverSaid,
                    testing::HasSubstr(way == Way::QUIT_AT_ADVERT ? "quit at the advert" : "quit at the upload"));
    }
    for (int player = 0; player < leaver(); ++player) {
        SCOPED_TRACE(player);
        // All that it prints, so that a word that it were told would show. The result of the first game is printed
        // only where "Play again" could be tapped before it was withdrawn.
        const std::vector<std::string> said = test::printedLines(players[player]);
        EXPECT_THAT(said, testing::Each(testing::AnyOf(testing::StartsWith("end winner="), "play again withdrawn")));
        EXPECT_THAT(said, testing::Contains("play again withdrawn"));
        EXPECT_THAT(said, testing::Not(testing::Contains(TOLD_ABORTED)));
        EXPECT_THAT(words.said[player], testing::EndsWith(test::WITHDRAWN_WHILE_DUE));
        ASSERT_TRUE(withdrawnAt[player]);
        const auto took = std::chrono::duration_cast<Milliseconds>(*withdrawnAt[player] - *leaverEnded);
        std::cout << "From the leaver's end to \"Play again\" withdrawn for player " << player << ": " << took.count()
                  << " ms\n";
        RecordProperty("withdrawnAfterMs" + std::to_string(player), std::to_string(took.count()));
        EXPECT_LT(took, WITHDRAWN_WITHIN);
    }
    EXPECT_TRUE(server.data()->sessions.empty());

    test_server::Database database = server.data().database;
    for (int seat = 0; seat < leaver(); ++seat)
        EXPECT_EQ(onlineGamesIn(database, seats_[seat]), 1U) << "seat " << seat;
    if (way == Way::QUIT_AT_ADVERT) {
        ASSERT_EQ(onlineGamesIn(database, seats_[leaver()]), 0U) << "nothing uploads the game at the quit";
        database = restart(leaver());
    }
    EXPECT_EQ(onlineGamesIn(database, seats_[leaver()]), 1U) << "the leaver";
}

} // namespace
} // namespace fennick
