// The test server's faults, on which the tests of lossy and slow servers rely.

#include "test-server/GameServer.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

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

TEST(InjectedFaultsTest, AStallWaitsBeforeTheWorkWhileTheServerAnswersTheOthersOfTheSameSession) {
    constexpr auto MOVE = "/activities/createActivity";
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<Milliseconds> waits;
    GameServer server({.wait = [&](Milliseconds duration) {
        waits.push_back(duration);
        released.wait();
    }});
    const Form move{{{"session_id", "1"}, {"user_id", "1"}, {"type", "7"}, {"from_index", "1"}, {"to_index", "3"}}};
    {
        const auto data = server.data();
        for (const char* email : {"ann@example.test", "ben@example.test"})
            data->addAccount({.email = email});
        data->addSession(1, {{{"number_of_players", "2"}}}).players.push_back(2);
    }
    server.injectEvery(5, Fault::stall(2500ms), MOVE);

    std::thread mover([&] { server.serve(MOVE, move); });
    while (server.requests(MOVE).empty())
        std::this_thread::yield();
    // Meanwhile the others' requests to the session are served, and it has no move yet.
    const Form poll{{{"session_id", "1"}, {"user_id", "2"}, {"id", "0"}}};
    EXPECT_EQ(server.serve("/activities/getActivity", poll).text, Payload().reply());
    const Form message{{{"session_id", "1"}, {"user_id", "2"}, {"message", "SGk="}}};
    EXPECT_TRUE(server.serve("/chats/createMessage", message).text.contains("id:"));
    EXPECT_EQ(server.data()->movesStored, 0U);
    release.set_value();
    mover.join();
    EXPECT_EQ(server.data()->movesStored, 1U);

    // One move in five.
    for (int next = 0; next < 5; ++next)
        server.serve(MOVE, move);
    EXPECT_EQ(server.data()->movesStored, 6U);
    EXPECT_THAT(waits, testing::ElementsAre(2500ms, 2500ms));
}

} // namespace
} // namespace fennick::test_server
