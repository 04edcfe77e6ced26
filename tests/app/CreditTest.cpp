// The games finished on the device while nobody was signed on, credited to an account at the next start, and the
// account's month after that.

#include "support/AppRun.h"

namespace fennick {
namespace {

using test::AppRun;
using test_server::Fault;
using test_server::OFFLINE_APP;
using testing::Contains;

const QString TOM = "tom@example.test";

TEST(CreditTest, TheMonthOfTheAccountHoldsTheCreditedGamesOfThisMonthAndTheNextGame) {
    constexpr std::uint32_t EARLIER_GAMES = 3;
    const struct {
        const char* account;
        /// Of the games it has played before; none for a fresh account.
        std::optional<QString> month;
        std::uint32_t gamesOfThisMonth;
    } cases[] = {
        {"fresh", std::nullopt, 2},
        {"last played in an earlier month", "2020-01-01", 2},
        {"playing this month", "", EARLIER_GAMES + 2},
    };
    for (const auto& [name, month, gamesOfThisMonth] : cases) {
        SCOPED_TRACE(name);
        test::World world;
        world.database.addAccount({.email = TOM, .userName = "Tommy"});
        {
            // The server refuses the guest, so nobody is signed on while the game ends, and it stays on the device.
            AppRun app(world, [](test_server::EmbeddedServer& server) { server.inject(Fault::refuse()); });
            app.server.clearFaults();
            ASSERT_NO_FATAL_FAILURE(test::playAGameAgainstTheComputer(app));
            app.click("Sign on");
            app.fill({TOM, "password"});
            app.click("Sign on");
            ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
        }
        const QString thisMonth = world.database.currentMonth();
        if (month) {
            test_server::Account& tom = *world.database.findAccount(TOM);
            world.database.seedScore(tom, OFFLINE_APP,
                                     {.totalScore = 30, .highScore = 10, .totalGames = EARLIER_GAMES});
            if (!month->isEmpty())
                tom.scores[OFFLINE_APP].fields["utc_month_and_year"] = *month;
        }

        AppRun app(world);
        app.click("OK");
        ASSERT_NO_FATAL_FAILURE(test::playAGameAgainstTheComputer(app));
        const test_server::Form score = app.server.data()->findAccount(TOM)->score(OFFLINE_APP);
        EXPECT_EQ(score.number("total_games"), (month ? EARLIER_GAMES : 0) + 2);
        EXPECT_EQ(score.text("utc_month_and_year"), thisMonth);
        EXPECT_EQ(score.number("monthly_total_games"), gamesOfThisMonth);
    }
}

} // namespace
} // namespace fennick
