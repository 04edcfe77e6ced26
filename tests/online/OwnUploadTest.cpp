#include "online/results/Bookings.h"

#include "accounts/UploadLedger.h"
#include "support/Fixture.h"

namespace fennick::online {
namespace {

using accounts::Score;
using accounts::UploadLedger;

constexpr std::uint32_t TOM = 17;

Score gamesOf(int games) {
    Score score(Score::ONLINE);
    for (int game = 0; game < games; ++game)
        score.addAt(10);
    return score;
}

using OwnUploadTest = test::Fixture;

// Whether the count of the record settles this device's upload of the game, so that no attempt follows: judged as the
// note of the account's games is, and without one by what the upload sends and what the record counted at the deal.
TEST_F(OwnUploadTest, TheRecordsCountSettlesTheUploadAsItsNoteIsJudged) {
    const struct {
        const char* name;
        /// What the upload sends, and what the record counted at the deal.
        std::uint32_t games;
        std::optional<std::uint32_t> atDeal;
        /// The note: its games before, what they come to, and those that wait behind its attempts.
        std::optional<std::array<int, 3>> note;
        std::uint32_t counted;
        bool settled;
    } cases[] = {
        {"arrived", 4, 3, std::nullopt, 4, true},
        {"missing", 4, 3, std::nullopt, 3, false},
        {"arrived, deal unknown", 4, std::nullopt, std::nullopt, 4, true},
        {"missing, deal unknown", 4, std::nullopt, std::nullopt, 3, false},
        // Another device of the account has put its game on top of the upload, or in place of it.
        {"above what it sends", 4, 3, std::nullopt, 5, true},
        // The record counted as many at the deal, so only a game played elsewhere can have brought the count there.
        {"as many at the deal", 4, 4, std::nullopt, 4, false},
        {"its note arrived", 4, 3, std::array{3, 4, 0}, 4, true},
        {"its note missing", 4, 3, std::array{3, 4, 0}, 3, false},
        {"its note missing under a game from elsewhere", 5, 3, std::array{3, 5, 0}, 4, true},
        {"its note, with as many at the deal", 4, 4, std::array{3, 4, 0}, 4, false},
        // An earlier game's attempts are on the server; the game that waits behind them goes up now.
        {"the attempts before it arrived", 5, 4, std::array{3, 5, 1}, 4, false},
        {"the attempts before it missing", 5, 3, std::array{3, 5, 1}, 3, false},
        // Left to the next sign-on, which puts the games on top of those from elsewhere.
        {"the attempts before it missing under a game from elsewhere", 6, 4, std::array{3, 6, 1}, 4, true},
        {"above the attempts before it", 5, 5, std::array{3, 5, 1}, 5, true},
    };
    for (const auto& [name, games, atDeal, note, counted, settled] : cases) {
        SCOPED_TRACE(name);
        UploadLedger& ledger = UploadLedger::instance();
        ledger.clear(Score::ONLINE);
        if (note) {
            const auto [before, figures, waiting] = *note;
            ledger.put({.type = Score::ONLINE,
                        .accountId = TOM,
                        .gamesBefore = static_cast<std::uint32_t>(before),
                        .figures = gamesOf(figures),
                        .games = gamesOf(figures - before),
                        .attempted = true,
                        .waiting = gamesOf(waiting)});
        }
        const OwnUpload upload{.seat = 1, .accountId = TOM, .games = games, .gamesAtDeal = atDeal};
        EXPECT_EQ(upload.settledBy({{.accountId = 5, .gamesPlayed = 9}, {.accountId = TOM, .gamesPlayed = counted}}),
                  settled);
        EXPECT_FALSE(upload.settledBy({{.accountId = 5, .gamesPlayed = 9}, {.accountId = 6, .gamesPlayed = counted}}))
            << "another account";
    }
}

} // namespace
} // namespace fennick::online
