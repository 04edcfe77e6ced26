#include "app-state/AppState.h"
#include "app-state/FinishedGame.h"
#include "driver/Sandbox.h"
#include "platform/Files.h"
#include "screens/results/GameOverVsNonHuman.h"
#include "test-server/EmbeddedServer.h"

#include <gtest/gtest.h>

namespace fennick::screens {
namespace {

using test_server::Fault;

/// One run of the whole app. Only the storage folder and the server's data pass from one run to the next.
class AppRun {
public:
    AppRun(const QTemporaryDir& storage, test_server::Database& data) : data_(data) {
        processWide<platform::Directories>().storage = storage.path();
        server.data().database = data;
        EXPECT_TRUE(tools::startApp(driver));
    }
    ~AppRun() { data_ = server.data().database; }

private:
    tools::Sandbox sandbox_;
    test_server::Database& data_;

public:
    tools::StageDriver driver{sandbox_.clock, tools::DESKTOP};
    test_server::EmbeddedServer server;
};

TEST(NextStartTest, AGameThatTheServerMissedIsCreditedOnce) {
    for (const Fault& fault : {Fault::unavailable(), Fault::refuse()}) {
        const QTemporaryDir storage;
        test_server::Database data;
        {
            AppRun first(storage, data);
            first.server.inject(fault);
            tools::finishNewGame({0, 10, 12});
            tools::openScreen<GameOverVsNonHuman>(first.driver);
            first.driver.pressBack();
            first.driver.wait(10s);
        }
        for (const bool offered : {true, false}) {
            AppRun next(storage, data);
            EXPECT_EQ(next.driver.tapText("OK"), offered);
            next.driver.wait(10s);
        }

        ASSERT_EQ(data.accounts.size(), 1U);
        const test_server::Form& score = data.accounts.begin()->second.score(test_server::OFFLINE_APP);
        EXPECT_EQ(score.number("total_score"), 27U);
        EXPECT_EQ(score.number("total_games"), 1U);
    }
}

} // namespace
} // namespace fennick::screens
