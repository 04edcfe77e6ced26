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

/// A note: its games before, what they come to, and those that wait behind its attempts.
struct Noted {
    int before;
    int figures;
    int waiting = 0;
    bool attempted = true;
};

// Whether the count of the record settles this device's upload of the game, so that no attempt follows: judged as the
// note of the account's games is, and without one by what the upload sends and what the record counted at the deal.
TEST_F(OwnUploadTest, TheRecordsCountSettlesTheUploadAsItsNoteIsJudged) {
    const struct {
        const char* name;
        /// What the upload sends, and what the record counted at the deal.
        std::uint32_t games;
        std::optional<std::uint32_t> atDeal;
        std::optional<Noted> note;
        std::uint32_t counted;
        bool settled;
        /// Whether a count has shown the account's figures here behind the server's.
        bool behind = false;
    } cases[] = {
        {"arrived", 4, 3, std::nullopt, 4, true},
        {"missing", 4, 3, std::nullopt, 3, false},
        {"arrived, deal unknown", 4, std::nullopt, std::nullopt, 4, true},
        {"missing, deal unknown", 4, std::nullopt, std::nullopt, 3, false},
        // Another device of the account has put its game on top of the upload, or in place of it.
        {"above what it sends", 4, 3, std::nullopt, 5, true},
        // The record counted as many at the deal, so only a game played elsewhere can have brought the count there.
        {"as many at the deal", 4, 4, std::nullopt, 4, false},
        {"its note arrived", 4, 3, Noted{3, 4}, 4, true},
        {"its note missing", 4, 3, Noted{3, 4}, 3, false},
        {"its note missing under a game from elsewhere", 5, 3, Noted{3, 5}, 4, true},
        {"its note, with as many at the deal", 4, 4, Noted{3, 4}, 4, false},
        // An earlier game's attempts are on the server; the game that waits behind them goes up now.
        {"the attempts before it arrived", 5, 4, Noted{3, 5, 1}, 4, false},
        {"the attempts before it missing", 5, 3, Noted{3, 5, 1}, 3, false},
        // Left to the next sign-on, which puts the games on top of those from elsewhere.
        {"the attempts before it missing under a game from elsewhere", 6, 4, Noted{3, 6, 1}, 4, true},
        {"above the attempts before it", 5, 5, Noted{3, 5, 1}, 5, true},
        // Nothing of the note has left, so a game above those before it is one from elsewhere, which the upload would
        // replace: it is left to the next sign-on.
        {"never sent", 4, 3, Noted{3, 4, 0, false}, 3, false},
        {"never sent, under a game from elsewhere", 4, 3, Noted{3, 4, 0, false}, 4, true},
        // A count above what an earlier upload sent has let its game go, and this game's figures here lack the game
        // from elsewhere that lies on top, as the deal counted it.
        {"behind the server's", 5, 6, Noted{4, 5, 0, false}, 6, true, true},
    };
    for (const auto& [name, games, atDeal, note, counted, settled, behind] : cases) {
        SCOPED_TRACE(name);
        UploadLedger& ledger = UploadLedger::instance();
        ledger.clear(Score::ONLINE);
        if (note) {
            ledger.put({.type = Score::ONLINE,
                        .accountId = TOM,
                        .gamesBefore = static_cast<std::uint32_t>(note->before),
                        .figures = gamesOf(note->figures),
                        .games = gamesOf(note->figures - note->before),
                        .attempted = note->attempted,
                        .waiting = gamesOf(note->waiting)});
        }
        if (behind)
            ledger.markBehind(Score::ONLINE, TOM);
        const OwnUpload upload{.seat = 1, .accountId = TOM, .games = games, .gamesAtDeal = atDeal};
        EXPECT_EQ(upload.settledBy({{.accountId = 5, .gamesPlayed = 9}, {.accountId = TOM, .gamesPlayed = counted}}),
                  settled);
        EXPECT_FALSE(upload.settledBy({{.accountId = 5, .gamesPlayed = 9}, {.accountId = 6, .gamesPlayed = counted}}))
            << "another account";
    }
}

} // namespace
} // namespace fennick::online
