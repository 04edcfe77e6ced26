/*
 * Checks how an award presents its place and the time left in its contest, with tables of inputs
 * and expected results at the edges where the result changes.
 */
#include "accounts/AwardSet.h"
#include "foundation/appearance/AppAppearance.h"
#include "support/Fixture.h"
#include "support/TimeZone.h"

namespace fennick::accounts {
namespace {

using AwardTest = test::Fixture;

TEST_F(AwardTest, ThePlaceDecidesColourTextAndTrophy) {
    loadLanguage();
    foundation::AppAppearance::setAppId(foundation::AppAppearance::FENNICK_ID);
    // Places 1 to 3 earn a trophy, 4 to 10 keep a rank in dark red, and 0 and 11 fall outside into
    // black. The contest's id selects the online or offline symbol.
    const std::tuple<std::uint32_t, std::uint32_t, Rgb, const char*, AwardSymbol> cases[] = {
        {2, 0, 0x000000, "0. place", AwardSymbol::RANK_ONLINE},
        {2, 1, 0xFFD700, "Gold", AwardSymbol::TROPHY_ONLINE},
        {20000, 3, 0xCD7F32, "Bronze", AwardSymbol::TROPHY_OFFLINE},
        {20000, 4, 0x910000, "4. place", AwardSymbol::RANK_OFFLINE},
        {2, 10, 0x910000, "10. place", AwardSymbol::RANK_ONLINE},
        {2, 11, 0x000000, "11. place", AwardSymbol::RANK_ONLINE},
    };
    for (const auto& [contest, pos, color, text, symbol] : cases) {
        const Award award{.id = contest, .pos = pos};
        EXPECT_EQ(std::tuple(award.colorOfPosition(), award.positioning(), award.symbolTrophy()),
                  std::tuple(color, QString(text), symbol));
    }
}

TEST_F(AwardTest, AContestEndsWithTheUtcMonth) {
    loadLanguage();
    EXPECT_EQ(Award().stateOfCompletion(), "Completed");

    // In these rules the sign counts westwards: EST5 is five hours behind UTC, JST-9 nine hours
    // ahead.
    for (const char* rule : {"EST5", "JST-9"}) {
        const test::ScopedTimeZone zone(rule);
        // Local midnight is 05:00 UTC on 1 January under EST5, but 15:00 UTC on 31 December under
        // JST-9. The expected texts are the same for both, so the month must come from the date as
        // written.
        const Award january{.utcMonthAndYear = QDate(2026, 1, 1).startOfDay()};
        const std::pair<const char*, const char*> cases[] = {{"2026-01-01T00:30:00Z", "30 days left"},
                                                             {"2026-01-30T23:30:00Z", "1 day left"},
                                                             {"2026-01-31T23:30:00Z", "Less than 1 day"},
                                                             {"2026-02-01T00:30:00Z", "Completed"}};
        for (const auto& [now, text] : cases) {
            clock.setCurrentDateTime(QDateTime::fromString(now, Qt::ISODate));
            EXPECT_EQ(january.stateOfCompletion(), text) << rule << ' ' << now;
        }
    }
}

} // namespace
} // namespace fennick::accounts
