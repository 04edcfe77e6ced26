// Real processes, each with a storage folder of its own, play an online game until the server refuses a move of the
// creator, who is told that the game has been aborted and reads the word with the app open. From the first removal of
// the session on, the server swallows every removal for twenty seconds. The creator's removal is the only word that the
// other player gets, so it must keep trying, and the other player must be told within a minute.

#include "app/OnlinePlayers.h"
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

using test_server::Fault;
using RealClock = std::chrono::steady_clock;

constexpr auto MOVE = "/activities/createActivity";
constexpr auto REMOVE = "/sessions/removeSession";
constexpr auto ABORTED = "fennick-autoplay: The game has been aborted!\n";
constexpr int CREATOR = 0;
constexpr int JOINER = 1;
constexpr std::uint32_t SESSION_ID = 162;
constexpr auto OUTAGE = 20s;
constexpr auto TOLD_WITHIN = 1min;
constexpr int POLL_MILLISECONDS = 20;

/// No answer within the app's time-out for silence, so that every removal meets a server that says nothing.
Fault swallowed() {
    return Fault::unavailable(1500ms);
}

class OnlineLeavingOutageTest : public test::Fixture {
protected:
    test_server::GameServer server;
    test_server::HttpListener listener{server};
};

TEST_F(OnlineLeavingOutageTest, TheOthersAreToldAfterTheRemovalsWereSwallowedForTwentySeconds) {
    server.data()->lastSessionId = SESSION_ID - 1;
    std::deque<QProcess> players(2);
    for (int player : {CREATOR, JOINER}) {
        const QString home =
            test::prepareOnlinePlayer(storage.filePath(QString::number(player)), player, 2, listener.url());
        test::startAutoplay(players[player], home,
                            player == CREATOR ? QStringList{"online-create", "--app-timeouts", "--stay-when-told"}
                                              : QStringList{"online-join", "--app-timeouts"});
    }

    bool injected = false;
    std::optional<RealClock::time_point> firstRemoval;
    bool outageOver = false;
    for (;;) {
        if (players[JOINER].waitForFinished(POLL_MILLISECONDS))
            break;
        ASSERT_NE(players[CREATOR].state(), QProcess::NotRunning)
            << players[CREATOR].readAllStandardError().toStdString();
        if (!injected && test::allPlaying(server, 2)) {
            const std::uint32_t creator = server.data()->sessions.at(SESSION_ID).players.at(CREATOR);
            server.inject(swallowed(), REMOVE);
            server.inject(Fault::refuse().from(server.data()->accounts.at(creator).email), MOVE, 1);
            injected = true;
        }
        if (injected && !firstRemoval && !server.requests(REMOVE).empty())
            firstRemoval = RealClock::now();
        if (firstRemoval && !outageOver && RealClock::now() > *firstRemoval + OUTAGE) {
            server.clearFaults();
            outageOver = true;
        }
        if (firstRemoval && RealClock::now() > *firstRemoval + TOLD_WITHIN)
            break;
    }
    const auto toldAt = RealClock::now();
    players[CREATOR].kill();
    players[CREATOR].waitForFinished();
    const bool joinerTold = players[JOINER].state() == QProcess::NotRunning;
    players[JOINER].kill();
    players[JOINER].waitForFinished();

    ASSERT_TRUE(firstRemoval) << "the creator made no removal";
    EXPECT_THAT(players[CREATOR].readAllStandardError().toStdString(), testing::HasSubstr(ABORTED));
    ASSERT_TRUE(joinerTold) << "the joiner still waits at the table";
    EXPECT_THAT(players[JOINER].readAllStandardError().toStdString(), testing::EndsWith(ABORTED));
    const auto took = std::chrono::duration_cast<Milliseconds>(toldAt - *firstRemoval);
    std::cout << "From the first removal to the other player's end: " << took.count() << " ms\n";
    RecordProperty("toldWithinMs", std::to_string(took.count()));
    EXPECT_GE(took, OUTAGE);

    EXPECT_TRUE(server.data()->sessions.empty());
    EXPECT_GT(server.requests(REMOVE).size(), 1 + server::RequestBase::DEFAULT_MAX_RETRIES)
        << "the removal kept trying";
}

} // namespace
} // namespace fennick
