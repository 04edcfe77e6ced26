#include "platform/core/Timer.h"
#include "support/Fixture.h"

#include <QEventLoop>
#include <gmock/gmock.h>

namespace fennick::platform {
namespace {

using ::testing::ElementsAre;

struct ClockTest : test::Fixture {
    Task<> record() {
        return {owner, [this] { moments.push_back(clock.now().count()); }};
    }

    std::vector<std::int64_t> moments;
};

TEST_F(ClockTest, TasksRunAtTheirOwnMomentsUnlessCancelled) {
    clock.schedule(30ms, record());
    clock.cancel(clock.schedule(20ms, record()));
    clock.schedule(10ms, {owner, [&] { callLater(record()); }});
    clock.schedule(51ms, record());

    clock.advance(50ms);

    EXPECT_THAT(moments, ElementsAre(10, 30));
    EXPECT_EQ(clock.pendingTasks(), 1);
}

TEST_F(ClockTest, ARepeatingTimerKeepsItsBeatAfterAJump) {
    Timer timer;
    timer.startRepeating(100ms, record());
    clock.advance(100ms);
    clock.jump(350ms);
    clock.advance(50ms);
    EXPECT_THAT(moments, ElementsAre(100, 450, 500));
}

TEST_F(ClockTest, ATimerStopsWithItselfOrItsOwner) {
    auto destroyed = std::make_unique<Timer>();
    destroyed->startRepeating(10ms, {owner, [&] { destroyed.reset(); }});
    Timer orphaned;
    orphaned.startRepeating(10ms, {make<Lifetime>(), [] { FAIL(); }});
    Timer once;
    once.startOnce(5ms, record());
    once.startOnce(10ms, {owner, [&] { EXPECT_FALSE(once.running()); }});

    clock.advance(10ms);

    EXPECT_TRUE(moments.empty());
    EXPECT_FALSE(clock.nextDue());
}

TEST(SystemClockTest, RunsTasksInOrderFromTheEventLoop) {
    QEventLoop loop;
    std::vector<int> calls;
    service<Clock>().schedule(1h, {processOwner(), [&] { calls.push_back(0); }});
    callLater({processOwner(), [&] { calls.push_back(1); }});
    callLater({processOwner(), [&] { calls.push_back(2); }});
    service<Clock>().schedule(5ms, {processOwner(), [&] { loop.quit(); }});
    EXPECT_TRUE(calls.empty());

    loop.exec();

    EXPECT_THAT(calls, ElementsAre(1, 2));
    resetProcessWideState();
}

} // namespace
} // namespace fennick::platform
