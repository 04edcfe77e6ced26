#include "app-state/FinishedGame.h"
#include "screens/results/GameOverVsNonHuman.h"
#include "support/AppRun.h"

namespace fennick::screens {
namespace {

using test::AppRun;
using test_server::Fault;

TEST(NextStartTest, AGameThatTheServerMissedIsCreditedOnce) {
    for (const Fault& fault : {Fault::unavailable(), Fault::refuse()}) {
        test::World world;
        {
            AppRun first(world);
            first.server.inject(fault);
            tools::finishNewGame({0, 10, 12});
            tools::bookFinishedGame();
            tools::openScreen<GameOverVsNonHuman>(first);
            first.pressBack();
            first.wait(10s);
        }
        for (const bool offered : {true, false}) {
            AppRun next(world);
            EXPECT_EQ(next.tapText("OK"), offered);
            next.wait(10s);
        }

        ASSERT_EQ(world.database.accounts.size(), 1U);
        const test_server::Form& score = world.database.accounts.begin()->second.score(test_server::OFFLINE_APP);
        EXPECT_EQ(score.number("total_score"), 27U);
        EXPECT_EQ(score.number("total_games"), 1U);
    }
}

} // namespace
} // namespace fennick::screens
