// The way out of a game that has not ended is the only word that the others at the table get. While the app stays
// open it keeps trying through a server that swallows every removal for most of a minute; at the quit it tries for as
// long as the quit waits, and no longer.

#include "OnlineGameFixture.h"
#include "server/RequestBase.h"
#include "support/Quit.h"

namespace fennick::online {
namespace {

using server::RequestBase;
using test_server::Fault;

/// No answer: each attempt is lost at the app's time-out for silence.
const Fault SWALLOWED = Fault::unavailable(1min);

class LeavingTest : public OnlineGameFixture {
protected:
    bool sessionExists() { return server.data()->findSession(777) != nullptr; }

    void abortTheGame() {
        pressBack();
        wait(1s);
        ASSERT_TRUE(tapText("Abort game"));
    }
};

TEST_F(LeavingTest, AbortingKeepsRemovingTheSessionThroughFiftySecondsWithoutAnAnswer) {
    constexpr auto OUTAGE = 50s;
    beginInAnnsTurn();
    server.inject(SWALLOWED, REMOVE_SESSION);
    abortTheGame();
    wait(OUTAGE);
    EXPECT_TRUE(sessionExists());
    EXPECT_GT(count(REMOVE_SESSION), 1 + RequestBase::DEFAULT_MAX_RETRIES);

    server.clearFaults();
    EXPECT_TRUE(waitUntil([this] { return !sessionExists(); }, 2s)) << "the removal has given up";
    const std::size_t removals = count(REMOVE_SESSION);
    wait(1min);
    EXPECT_EQ(count(REMOVE_SESSION), removals);
}

// The quit waits fifteen seconds, so that a removal outlasts a network that is back within seconds: a player who quits
// in an outage of thirteen still takes the session along, and the others learn of it from their next poll.
TEST_F(LeavingTest, AQuitRemovesTheSessionThroughAnOutageOfThirteenSeconds) {
    constexpr auto OUTAGE = 13s;
    beginInAnnsTurn();
    server.inject(Fault::unavailable(), REMOVE_SESSION);
    Timer outage;
    outage.startOnce(OUTAGE, {owner, [this] { server.clearFaults(); }});
    navigator().quitApp();
    const Milliseconds took = test::finishRunsHoldingTheQuit(clock);
    EXPECT_FALSE(sessionExists()) << "the removal gave up after " << took.count() << " ms";
    EXPECT_GE(took, OUTAGE);
    EXPECT_GT(count(REMOVE_SESSION), 1 + RequestBase::DEFAULT_MAX_RETRIES);
}

// The app does not outlast the quit's patience, so the removal tries for as long as the quit waits, fifteen seconds,
// and begins no attempt after that.
TEST_F(LeavingTest, AtTheQuitTheRemovalTriesForAsLongAsTheQuitWaits) {
    constexpr auto QUIT_WAITS = 15s;
    beginInAnnsTurn();
    server.inject(SWALLOWED, REMOVE_SESSION);
    navigator().quitApp();
    const Milliseconds took = test::finishRunsHoldingTheQuit(clock);
    EXPECT_GT(took, QUIT_WAITS - 2s);
    EXPECT_LE(took, QUIT_WAITS);

    const std::size_t removals = count(REMOVE_SESSION);
    server.clearFaults();
    wait(1min);
    EXPECT_EQ(count(REMOVE_SESSION), removals);
    EXPECT_TRUE(sessionExists());
}

} // namespace
} // namespace fennick::online
