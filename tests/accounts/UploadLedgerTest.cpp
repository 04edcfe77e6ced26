#include "accounts/UploadLedger.h"

#include "accounts/ScoreText.h"
#include "foundation/settings/SettingsKeys.h"
#include "support/Fixture.h"

namespace fennick::accounts {
namespace {

using foundation::Settings;
using foundation::SettingsKeys;

/// A record of these games, each won with 10 points, in the first slot.
Score gamesOf(ScoreType type, int games) {
    Score score(type);
    for (int game = 0; game < games; ++game)
        score.addAt(10);
    return score;
}

QString textOfGames(ScoreType type, int games) {
    return textOf(gamesOf(type, games));
}

/// What a note holds, in counts.
struct Read {
    ScoreType type;
    std::uint32_t accountId;
    std::uint32_t gamesBefore;
    std::uint32_t gamesNoted;
    std::uint32_t gamesCarried;
    bool attempted;
    std::uint32_t gamesWaiting = 0;
    bool earlierForm = false;

    bool operator==(const Read&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Read& read) {
        return out << (read.type == Score::OFFLINE ? "offline " : "online ") << read.accountId << ": "
                   << read.gamesBefore << " before, " << read.gamesNoted << " noted, " << read.gamesCarried
                   << " carried" << (read.attempted ? ", attempted" : "") << ", " << read.gamesWaiting << " waiting"
                   << (read.earlierForm ? ", earlier form" : "");
    }
};

class UploadLedgerTest : public test::Fixture {
protected:
    UploadLedgerTest() { loadSettings(); }

    /// A restart on a device whose record of games against the computer holds five games.
    static std::vector<Read> restart() {
        loadSettings();
        UploadLedger& ledger = UploadLedger::instance();
        ledger.restore(Score::OFFLINE, gamesOf(Score::OFFLINE, 5));
        ledger.restore(Score::ONLINE);
        std::vector<Read> notes;
        for (const UploadLedger::Note& note : ledger.notes())
            notes.push_back({note.type, note.accountId, note.gamesBefore, note.figures.totalGames(),
                             note.games.totalGames(), note.attempted, note.waiting.totalGames(), note.earlierForm});
        return notes;
    }
};

TEST_F(UploadLedgerTest, ReadsTheNotesOfEveryFormatAndKeepsThemInItsOwn) {
    constexpr auto OFFLINE = Score::OFFLINE;
    constexpr auto ONLINE = Score::ONLINE;
    const QString offline4 = textOfGames(OFFLINE, 4);
    const QString offline1 = textOfGames(OFFLINE, 1);
    const QString online5 = textOfGames(ONLINE, 5);
    const QString online4 = textOfGames(ONLINE, 4);
    const QString online2 = textOfGames(ONLINE, 2);
    const QString online1 = textOfGames(ONLINE, 1);
    const QString online0 = textOfGames(ONLINE, 0);
    const struct {
        const char* format;
        foundation::SettingsKey<QString> key;
        QString stored;
        std::vector<Read> read;
    } cases[] = {
        {"online, earlier",
         SettingsKeys::ONLINE_SCORE_NOTES,
         "17;3;" + online4 + "|18;0;" + online1,
         {{ONLINE, 17, 3, 4, 0, true}, {ONLINE, 18, 0, 1, 0, true}}},
        {"online, earlier, not whole",
         SettingsKeys::ONLINE_SCORE_NOTES,
         "17;x;" + online4 + "|18;0|19;0;" + offline1 + "|20;1;" + online4 + ";",
         {}},
        {"online, earlier, twice an account",
         SettingsKeys::ONLINE_SCORE_NOTES,
         "17;3;" + online4 + "|17;0;" + online1,
         {{ONLINE, 17, 3, 4, 0, true}}},
        {"offline, with the games carried",
         SettingsKeys::SCORE_UPLOAD,
         "2|17;" + offline4 + ';' + offline1,
         {{OFFLINE, 17, 3, 4, 1, true}}},
        // The record was to keep two of its five games.
        {"offline, with the record to be left",
         SettingsKeys::SCORE_UPLOAD,
         "17;" + offline4 + ';' + textOfGames(OFFLINE, 2),
         {{OFFLINE, 17, 1, 4, 3, true}}},
        // The attempted note lacks the entry that this version writes beside its notes.
        {"this one",
         SettingsKeys::UPLOAD_NOTES,
         "1|online;17;0;3;" + online4 + ';' + online1 + "|offline;17;1;3;" + offline4 + ';' + offline1,
         {{OFFLINE, 17, 3, 4, 1, true, 0, true}, {ONLINE, 17, 3, 4, 1, false}}},
        // Beside the note of what the attempts send, the whole note with the game that waits behind them.
        {"this one, with a game that waits",
         SettingsKeys::UPLOAD_NOTES,
         "1|online;17;1;3;" + online4 + ';' + online1 + "|waiting;online;17;" + online0 + "|whole;online;17;" +
             online5 + ';' + online2 + ';' + online1,
         {{ONLINE, 17, 3, 5, 2, true, 1}}},
        {"this one, with a game that waits, as the version before stored it",
         SettingsKeys::UPLOAD_NOTES,
         "1|online;17;1;3;" + online5 + ';' + online2 + "|waiting;online;17;" + online1,
         {{ONLINE, 17, 3, 5, 2, true, 1}}},
        // The note of the attempts stands: only the game that waits is lost.
        {"this one, with a game that waits, whose whole note does not add up",
         SettingsKeys::UPLOAD_NOTES,
         "1|online;17;1;3;" + online4 + ';' + online1 + "|waiting;online;17;" + online0 + "|whole;online;17;" +
             online5 + ';' + online1 + ';' + online1,
         {{ONLINE, 17, 3, 4, 1, true}}},
        {"this one, not whole",
         SettingsKeys::UPLOAD_NOTES,
         "1|online;17;2;3;" + online4 + ';' + online1 + "|offline;17;1;3;" + online4 + ';' + offline1 +
             "|elsewhere;17;1;3;" + offline4 + ';' + offline1 + "|online;18;0;" + online4 + ';' + online1,
         {}},
        {"a later one", SettingsKeys::UPLOAD_NOTES, "2|online;17;0;3;" + online4 + ';' + online1, {}},
    };
    for (const auto& [format, key, stored, read] : cases) {
        SCOPED_TRACE(format);
        Settings::set(SettingsKeys::UPLOAD_NOTES, QString());
        Settings::set(key, stored);
        ASSERT_TRUE(Settings::storeToDevice());
        EXPECT_EQ(restart(), read);

        ASSERT_TRUE(UploadLedger::instance().store());
        EXPECT_EQ(Settings::get(SettingsKeys::SCORE_UPLOAD), "");
        EXPECT_EQ(Settings::get(SettingsKeys::ONLINE_SCORE_NOTES), "");
        EXPECT_EQ(restart(), read) << "from this format";
    }
}

TEST_F(UploadLedgerTest, AnAttemptIsStoredInTheNoteOfItsAccountAndKind) {
    UploadLedger& ledger = UploadLedger::instance();
    ledger.put({.type = Score::ONLINE, .accountId = 17, .figures = gamesOf(Score::ONLINE, 1)});
    ledger.put({.type = Score::OFFLINE, .accountId = 17, .figures = gamesOf(Score::OFFLINE, 1)});
    ASSERT_TRUE(ledger.store());
    EXPECT_TRUE(ledger.attemptLeaves(Score::ONLINE, 18)) << "no note";

    EXPECT_TRUE(ledger.attemptLeaves(Score::ONLINE, 17));
    EXPECT_EQ(restart(), (std::vector<Read>{{Score::OFFLINE, 17, 0, 1, 0, false}, {Score::ONLINE, 17, 0, 1, 0, true}}));
}

// The one judgement of a note's attempts, by a count of the account's games on the server: 3 before the note, 5 with
// its games.
TEST_F(UploadLedgerTest, TheServersCountTellsWhatBecameOfANote) {
    using Finding = UploadLedger::Finding;
    const UploadLedger::Note noted{
        .type = Score::ONLINE, .accountId = 17, .gamesBefore = 3, .figures = gamesOf(Score::ONLINE, 5)};
    const struct {
        bool attempted;
        int gamesFound;
        Finding finding;
        /// Of the note's games, those that came after its attempts.
        int waiting = 0;
        /// Whether an earlier version wrote it, whose attempts sent the figures of their moment.
        bool earlierForm = false;
    } cases[] = {
        {false, 3, Finding::UNSENT},
        {false, 2, Finding::UNSENT},
        // Nothing of the note is there: the games above those before it are from elsewhere.
        {false, 4, Finding::MISSING_UNDER_OTHERS},
        {false, 9, Finding::MISSING_UNDER_OTHERS},
        {true, 5, Finding::ARRIVED},
        {true, 3, Finding::MISSING},
        // Every attempt sends all five, so a fourth game is one played elsewhere.
        {true, 4, Finding::MISSING_UNDER_OTHERS},
        {true, 2, Finding::UNKNOWN},
        // Never missing: the attempts may have arrived, and a game from elsewhere gone on top.
        {true, 6, Finding::UNKNOWN},
        // The attempts carry what was noted before the game that waits.
        {true, 4, Finding::ARRIVED, 1},
        {true, 3, Finding::MISSING, 1},
        {true, 5, Finding::UNKNOWN, 1},
        {true, 5, Finding::ARRIVED, 0, true},
        // A later attempt of the earlier version sent the fifth game too, which the noted figures hold.
        {true, 4, Finding::IN_PART, 0, true},
        {true, 3, Finding::MISSING, 0, true},
        {true, 6, Finding::UNKNOWN, 0, true},
    };
    for (const auto& [attempted, gamesFound, finding, waiting, earlierForm] : cases) {
        SCOPED_TRACE(testing::Message() << gamesFound << (attempted ? " found after an attempt" : " found") << ", "
                                        << waiting << " waiting" << (earlierForm ? ", earlier form" : ""));
        UploadLedger::Note note = noted;
        note.attempted = attempted;
        note.waiting = gamesOf(Score::ONLINE, waiting);
        note.earlierForm = earlierForm;
        EXPECT_EQ(UploadLedger::findingOf(note, gamesOf(Score::ONLINE, gamesFound)), finding);
    }
}

} // namespace
} // namespace fennick::accounts
