// The test server's faults, on which the tests of lossy and slow servers rely.

#include "test-server/GameServer.h"

#include <gmock/gmock.h>

namespace fennick::test_server {
namespace {

constexpr int SERVICE_UNAVAILABLE = 503;

/// A letter for each of so many requests to a route that the server does not know: R for refused, U for unavailable,
/// and - for its own answer.
std::string answersTo(GameServer& server, const QString& route, int count) {
    std::string answers;
    for (int request = 0; request < count; ++request) {
        const Answer answer = server.serve(route, {});
        answers += answer.text == ERROR_REPLY ? 'R' : answer.status == SERVICE_UNAVAILABLE ? 'U' : '-';
    }
    return answers;
}

TEST(InjectedFaultsTest, APeriodicFaultMeetsTheNextRequestAndEachPeriodAfterItCountingAllOfTheRoute) {
    GameServer server;
    server.inject(Fault::unavailable(), "/a", 2);
    server.injectEvery(3, Fault::refuse(), "/a");
    server.injectEvery(2, Fault::unavailable(), "/b");

    // The older fault takes the first two; the periodic one counts them all the same.
    EXPECT_EQ(answersTo(server, "/a", 8), "UU-R--R-");
    EXPECT_EQ(answersTo(server, "/b", 5), "U-U-U");

    server.clearFaults();
    EXPECT_EQ(answersTo(server, "/a", 2), "--");
}

} // namespace
} // namespace fennick::test_server
