/*
 * Checks how finished games are booked in a score record, formatted as text and turned into
 * levels, and how games kept on the device reach an account. Device games enter the pending record
 * through addAt or book, are credited to the account or announced with expectUpload, and leave the
 * record when uploadArrived or settleUpload takes them as delivered. The upload ledger carries a
 * note of each announced upload over a restart, and games in an open note of device games are not
 * credited again. The pending tests share the objects behind pending and account, so the order of
 * booking, crediting, noting and restarting within a test decides what is left.
 */
#include "accounts/Authentication.h"
#include "accounts/Level.h"
#include "accounts/PendingOfflineScore.h"
#include "accounts/ScoreText.h"
#include "accounts/UploadLedger.h"
#include "foundation/settings/SettingsKeys.h"
#include "support/Fixture.h"
#include "support/TimeZone.h"

namespace fennick::accounts {
namespace {

using foundation::Settings;
using foundation::SettingsKeys;
using ScoreTest = test::Fixture;

// The order is current and longest winning streak, then current and longest losing streak; every
// expected tuple below relies on it.
auto streaksOf(const Score& score) {
    return std::tuple(score.currentStreakOfLuck, score.longestStreakOfLuck, score.currentStreakOfBadLuck,
                      score.longestStreakOfBadLuck);
}

// The slot follows from the number of players: in these tests two players use slot 0, three use
// slot 1 and four use slot 2.
Score recordOf(const FinishedGame& game) {
    Score record(Score::OFFLINE);
    record.addAt(game.points, Score::slotOfPlayers(game.numPlayers), game.draw);
    return record;
}

/// What games taken out of a record change in it: the games and the points of each slot.
auto countersOf(const Score& score) {
    // Best game and streaks are left out on purpose of the comparison: they cannot be worked out
    // again once a game is subtracted from the counters alone.
    std::vector<std::uint32_t> points;
    for (const Points& slot : score.points)
        points.push_back(slot.total);
    return std::pair(score.games, points);
}

TEST_F(ScoreTest, BooksWinsLossesAndDraws) {
    Score score(Score::OFFLINE);
    for (int game = 0; game < 3; ++game)
        score.addAt(0);
    EXPECT_EQ(streaksOf(score), std::tuple(0U, 0U, 3U, 3U));
    score.addAt(12, 0);
    score.addAt(7, 2);
    EXPECT_EQ(streaksOf(score), std::tuple(2U, 2U, 0U, 3U));
    // A draw counts as played but not won. It ends the winning streak of two without starting a
    // losing one.
    score.addAt(0, 2, true);
    EXPECT_EQ(streaksOf(score), std::tuple(0U, 2U, 0U, 3U));

    // A points entry is total, then best game; a games entry is played, then won. The player slots
    // come first and the overall entry last. Slot 2 got the win of 7 and the draw, hence {7, 7}
    // and {2, 1}.
    EXPECT_EQ(score.points, (std::vector<Points>{{12, 12}, {}, {7, 7}, {19, 12}}));
    EXPECT_EQ(score.games, (std::vector<Games>{{4, 1}, {}, {2, 1}, {6, 2}}));
    EXPECT_EQ(score.pointsAt(Score::INDEX_OVERALL), (Points{19, 12}));
    EXPECT_EQ(score.gamesAt(Score::INDEX_OVERALL), (Games{6, 2}));
}

// Games added from elsewhere cannot continue the record's current streaks; of the longest, the longer one counts.
TEST_F(ScoreTest, AddedGamesKeepTheLongerLongestStreaksAndTheRecordsCurrentOnes) {
    // Plays one game per letter: W wins with 5 points, D is a draw, and any other letter is a
    // loss.
    const auto played = [](const char* results) {
        Score score(Score::ONLINE);
        for (const char* result = results; *result; ++result)
            score.addAt(*result == 'W' ? 5 : 0, 0, *result == 'D');
        return score;
    };
    const struct {
        const char* record;
        const char* added;
        std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t> streaks;
    } cases[] = {
        {"WWWL", "WLL", {0, 3, 1, 2}},
        {"W", "LLLWW", {1, 2, 0, 3}},
        {"LLLD", "W", {0, 1, 0, 3}},
    };
    // For "WWWL" + "WLL" the current streaks stay 0 and 1 as the record had them, although the
    // added games end with two losses. The longest become max(3, 1) = 3 and max(1, 2) = 2.
    for (const auto& [record, added, streaks] : cases) {
        Score score = played(record);
        addGames(score, played(added));
        EXPECT_EQ(streaksOf(score), streaks) << record << " + " << added;
    }
}

TEST_F(ScoreTest, TheMonthTurnsInUtc) {
    const test::ScopedTimeZone zone("EST5");
    Score score(Score::ONLINE);
    // The zone is five hours behind UTC, so 18:30 on 31 January is 23:30 UTC. One hour later it is
    // 00:30 UTC on 1 February, while the local date is still in January.
    clock.setCurrentDateTime(QDateTime(QDate(2026, 1, 31), QTime(18, 30)));
    score.addAt(20);
    clock.advance(1h);
    score.addAt(5);
    score.addAt(0);

    EXPECT_EQ(score.utcMonthAndYear.date(), QDate(2026, 2, 1));
    // An online record has a total entry and one for the month. The 20 points count in the total
    // alone, because the month entry starts afresh with the first game of February: {25, 20}
    // against {5, 5}.
    EXPECT_EQ(score.points, (std::vector<Points>{{25, 20}, {5, 5}}));
    EXPECT_EQ(score.games, (std::vector<Games>{{3, 2}, {2, 1}}));
}

TEST_F(ScoreTest, FormatsInTheCurrentLanguage) {
    loadLanguage();
    Score score(Score::OFFLINE);
    score.addAt(0);
    score.addAt(0);
    // After a lost game there are no points to show, so the text is empty rather than a zero.
    EXPECT_EQ(score.formatActualPoints(true), "");
    score.addAt(20);
    EXPECT_EQ(score.formatActualPoints(true), "(+20 pts)");
    // One win of 20 points in three games gives 20 / 3 = 6.67, rounded to 6.7, and 1 / 3 as 33.3
    // %.
    EXPECT_EQ(score.formatAveragePointsAt(0, true, true), "⌀ 6.7 pts");
    EXPECT_EQ(score.formatWinPercentageAt(0, true), "33.3 %");
    EXPECT_EQ(score.formatWonGamesOutOfTotalGamesAt(0), "1 out of 3");
    // Nobody has played in slot 1 yet, so there is no number of games to divide by and a dash
    // stands in for the figure.
    EXPECT_EQ(score.formatAveragePointsAt(1, true, true), "-");
    EXPECT_EQ(score.formatWinPercentageAt(1, true), "-");

    score.addAt(1500, 1);
    EXPECT_EQ(score.formatWinPercentageAt(1), "100");
    EXPECT_EQ(score.formatTotalPointsAt(Score::INDEX_OVERALL), "1,520");
}

TEST(LevelTest, EveryFiftyPointsMakeALevel) {
    // Each row is points, level and points missing to the next level. Zero points are level 0,
    // left with the first point; from then on the level is points / 50 + 1 in whole numbers, so 49
    // is still level 1 and 50 is already level 2.
    const std::uint32_t cases[][3] = {{0, 0, 1}, {1, 1, 49}, {49, 1, 1}, {50, 2, 50}, {51, 2, 49}, {100, 3, 50}};
    for (const auto& [points, level, missing] : cases) {
        EXPECT_EQ(Level(points).value(), level) << points;
        EXPECT_EQ(Level::pointsToNextLevel(points), missing) << points;
    }
    // 99 points are 49 points into level 2, and 49 / 50 = 0.98.
    EXPECT_DOUBLE_EQ(Level(99).progress(), 0.98);
}

// Runs each test on a freshly restored pending record. A test calls restart() again to see what
// outlasts the end of a run; the account keeps its id and figures over it, as the tests that
// settle a note straight afterwards rely on.
class PendingOfflineScoreTest : public test::Fixture {
protected:
    // The references below are bound before this body runs and are read again after later
    // restarts, so restoring has to refill the same pending object instead of replacing it.
    PendingOfflineScoreTest() { restart(); }

    static void restart() {
        loadSettings();
        PendingOfflineScore::instantiateAndRestoreFromDevice(2, 4);
    }

    /// As the upload's request records it before its first attempt leaves.
    static void sendAttempt(std::uint32_t accountId) {
        // This is also true for an account without a note, so expectUpload must have noted the
        // upload before. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::OFFLINE, accountId));
    }

    PendingOfflineScore& pending = PendingOfflineScore::instance();
    UserAccount& account = Authentication::userAccount();
};

TEST_F(PendingOfflineScoreTest, SurvivesARestartUntilItIsReset) {
    for (const auto& [points, slot] : {std::pair(9, 0), {6, 1}, {14, 2}, {0, 1}})
        pending.addAt(points, slot);
    const Score booked = pending;
    // Five lies outside the 2 to 4 players given in restart(), yet every slot is expected back: a
    // number without a slot of its own does not narrow down what is stored.
    pending.exportToSettings(5);
    restart();
    EXPECT_EQ(static_cast<Score>(pending), booked);
    EXPECT_EQ(Settings::getProperty("totalScore4")->value.toText(), "14");
    EXPECT_EQ(Settings::getProperty("utcMonthAndYear")->value.toText(), "2026-06-01");

    pending.resetAndStoreToDevice();
    restart();
    EXPECT_EQ(static_cast<Score>(pending), Score(Score::OFFLINE));
}

TEST_F(PendingOfflineScoreTest, StoresOnlyTheNamedNumberOfPlayers) {
    pending.addAt(9, 0);
    pending.addAt(6, 1);
    pending.exportToSettings(3);
    restart();
    // Slot 0 was never stored and comes back empty. The overall entry is stored along with the
    // named slot, so it still counts both games: 9 + 6 = 15, best 9.
    EXPECT_EQ(pending.points, (std::vector<Points>{{}, {6, 6}, {}, {15, 9}}));
}

TEST_F(PendingOfflineScoreTest, ACreditCanBeTakenBackFromTheSameAccountOnly) {
    account.id = 17;
    account.offlineScore.addAt(30, 2);
    const Score before = account.offlineScore;
    for (const int points : {8, 9, 0})
        pending.addAt(points, 2);

    pending.creditToUserAccount();
    // The credit adds 8 + 9 + 0 to the 30 points there, while the best game stays 30.
    EXPECT_EQ(account.offlineScore.points, (std::vector<Points>{{}, {}, {47, 30}, {47, 30}}));
    EXPECT_EQ(account.offlineScore.games, (std::vector<Games>{{}, {}, {4, 3}, {4, 3}}));
    // The account's current streak of one win goes on, although the last device game was lost. The
    // longest ones come from the device: two wins and one loss.
    EXPECT_EQ(streaksOf(account.offlineScore), std::tuple(1U, 2U, 0U, 1U));
    pending.undoUserAccountScore();
    // The whole record is compared, so the undo must also bring back the best game and the
    // streaks, which subtraction could not.
    EXPECT_EQ(account.offlineScore, before);

    pending.creditToUserAccount();
    // After the reset the credited games are no longer in the account, and the undo must not take
    // them out of an empty record.
    account.reset();
    pending.undoUserAccountScore();
    EXPECT_EQ(account.offlineScore, Score(Score::OFFLINE));
}

// Only notes of games against the computer hold games of the device back; an online one counts games of another kind.
TEST_F(PendingOfflineScoreTest, AnOpenNoteOfOnlineGamesHoldsBackNoGameOfTheDevice) {
    account.id = 17;
    for (const int points : {8, 0, 5})
        pending.addAt(points, 0);
    UploadLedger::Note online{.type = Score::ONLINE, .accountId = 17};
    online.games.addAt(12);
    online.games.addAt(0);
    online.figures = online.games;
    online.attempted = true;
    // Put straight into the ledger, with the same account and already attempted, so that only its
    // type tells it apart from a note that would hold games back.
    UploadLedger::instance().put(online);

    EXPECT_TRUE(pending.awaitsCredit());
    pending.creditToUserAccount();
    EXPECT_EQ(account.offlineScore.totalGames(), 3U);
    EXPECT_EQ(account.offlineScore.totalPoints(), 13U);
}

TEST_F(PendingOfflineScoreTest, AGameHandedOverLeavesTheGamesBookedBeforeAndAfterIt) {
    account.id = 17;
    pending.addAt(5, 0);
    std::vector<PendingOfflineScore::Booking> bookings;
    for (const FinishedGame& game : {FinishedGame{.numPlayers = 3, .points = 12}, FinishedGame{.numPlayers = 4},
                                     FinishedGame{.numPlayers = 2, .draw = true}})
        bookings.push_back(pending.book(game));
    EXPECT_TRUE(bookings[0].stored);
    // Claiming yields the booking made last, and only once: the second claim is empty.
    EXPECT_EQ(pending.claim()->number, bookings[2].number);
    EXPECT_FALSE(pending.claim());

    Score expected(Score::OFFLINE);
    expected.addAt(5, 0);
    expected.addAt(12, 1);
    expected.addAt(0, 0, true);
    // Hands over the lost game from the middle. Within the run its bookings are known, so the
    // record can become exactly what it would be without that game: even the longest losing streak
    // of 1 falls back to 0.
    ASSERT_TRUE(pending.expectUpload(account, &bookings[1]));
    pending.uploadArrived(account.id);
    // A repeated answer must not take the game out a second time.
    pending.uploadArrived(account.id);
    EXPECT_EQ(static_cast<Score>(pending), expected);

    // After a restart the bookings of the run are gone, and the game's counters leave the record. Its best game and
    // the streaks stay as they were.
    restart();
    ASSERT_TRUE(pending.expectUpload(account, &bookings[0]));
    pending.uploadArrived(account.id);
    EXPECT_EQ(pending.games, (std::vector<Games>{{2, 1}, {}, {}, {2, 1}}));
    // The game of 12 points is gone from slot 1 and from the overall total, but remains the
    // overall best: {5, 12}.
    EXPECT_EQ(pending.points, (std::vector<Points>{{5, 5}, {}, {}, {5, 12}}));
    EXPECT_EQ(streaksOf(pending), streaksOf(expected));
}

TEST_F(PendingOfflineScoreTest, AnUploadLeftWithoutAnAnswerIsSettledByTheFiguresOfTheNextSignOn) {
    Score before(Score::OFFLINE);
    before.addAt(30, 2);
    Score sent = before;
    sent.addAt(12, 1);
    // An earlier game stays on the device, and so does one that ends while the upload is under way.
    Score rest(Score::OFFLINE);
    // These two games are in no upload; the game of 12 points is the only one that expectUpload is
    // given.
    rest.addAt(5, 0);
    rest.addAt(0, 2);
    Score all(Score::OFFLINE);
    all.addAt(5, 0);
    all.addAt(12, 1);
    all.addAt(0, 2);

    // Played elsewhere after the upload arrived, or instead of it: nobody can tell which.
    Score elsewhere = sent;
    elsewhere.addAt(3, 0);
    Score elsewhereInstead = before;
    elsewhereInstead.addAt(3, 0);

    const struct {
        const char* signOn;
        bool attempted;
        std::uint32_t accountId;
        const Score& found;
        const Score& left;
    } cases[] = {
        {"the account with the figures sent", true, 17, sent, rest},
        {"the account without them", true, 17, before, all},
        {"another account", true, 18, sent, all},
        {"the account that has played elsewhere since", true, 17, elsewhere, rest},
        {"the account with the figures sent, but no attempt has left", false, 17, sent, all},
        {"the account that has played elsewhere, but no attempt has left", false, 17, elsewhereInstead, all},
    };
    // Without an attempt the game stays on the device, whatever the account shows. After an
    // attempt, the figures from before the upload keep it there too, while figures with further
    // games on top take it out, since it may already have arrived.
    for (const auto& [signOn, attempted, accountId, found, left] : cases) {
        SCOPED_TRACE(signOn);
        pending.resetAndStoreToDevice();
        pending.addAt(5, 0);
        account.id = 17;
        account.offlineScore = before;
        const auto booking = pending.book({.numPlayers = 3, .points = 12});
        // The account must hold the game before expectUpload, which notes the account's figures as
        // those to be sent: here 30 and 12 points, the same as in sent.
        account.offlineScore.addAt(12, 1);
        EXPECT_TRUE(pending.expectUpload(account, &booking));
        if (attempted)
            sendAttempt(17);
        // Booked after the attempt, so it belongs to no note and has to remain in every case.
        pending.book({.numPlayers = 4});

        // No answer is reported before the restart; the note read back from the device is all that
        // the settlement has to go on.
        restart();
        account.id = accountId;
        account.offlineScore = found;
        pending.settleUpload(account);
        restart();
        EXPECT_EQ(countersOf(pending), countersOf(left));

        // Settled once: another sign-on with the figures sent changes nothing; unsettled, it still can.
        account.id = 17;
        account.offlineScore = sent;
        pending.settleUpload(account);
        // For account 18 the note was still open, so this sign-on of 17 settles it and the game
        // leaves. For 17 the first finding stands, even where it left the game on the device and
        // the figures now match.
        EXPECT_EQ(countersOf(pending), countersOf(accountId == 17 ? left : rest));
    }
}

TEST_F(PendingOfflineScoreTest, AnUploadLeftWithoutAnAnswerHoldsBackOnlyItsGamesAndOtherFiguresOfItsAccount) {
    account.id = 17;
    pending.book({.numPlayers = 2, .points = 7});
    const auto booking = pending.book({.numPlayers = 3, .points = 12});
    account.offlineScore.addAt(12, 1);
    const UserAccount tom = account;
    ASSERT_TRUE(pending.expectUpload(account, &booking));
    sendAttempt(tom.id);
    // The account's figures may have been read before the upload under way arrives.
    pending.settleUpload(account);
    EXPECT_EQ(pending.totalGames(), 2U);
    pending.uploadUnanswered(tom.id);
    EXPECT_TRUE(pending.awaitsCredit()) << "the first game is in no note";

    UserAccount later = tom;
    later.offlineScore.addAt(0, 0);
    UserAccount other;
    other.id = 18;
    // The first pass meets the note in the run that made it, the second after it has been read
    // back from the device.
    for (int run = 0; run < 2; ++run) {
        // The open note carries the figures with one game. Figures with a further loss would be a
        // different upload, so they are refused until the note is settled, while repeating the
        // same figures is allowed.
        EXPECT_FALSE(pending.expectUpload(later, nullptr)) << "other figures";
        EXPECT_TRUE(pending.expectUpload(tom, &booking)) << "the same figures again";
        pending.uploadUnanswered(tom.id);
        pending.settleUpload(other);
        restart();
    }

    // Another account is credited with the game outside the note alone, and its upload is noted beside Tom's.
    account = other;
    pending.creditToUserAccount();
    EXPECT_EQ(countersOf(account.offlineScore), countersOf(recordOf({.points = 7})));
    // No single booking is handed over: the games that the credit put into the account are the
    // ones noted.
    ASSERT_TRUE(pending.expectUpload(account, nullptr));
    sendAttempt(other.id);
    EXPECT_FALSE(pending.awaitsCredit());
    pending.uploadUnanswered(other.id);
    restart();
    EXPECT_FALSE(pending.awaitsCredit());
    pending.settleUpload(account);
    // Each settlement takes out the games of its own account's note: first the 7 points credited
    // to account 18, then Tom's 12.
    EXPECT_EQ(countersOf(pending), countersOf(recordOf({.numPlayers = 3, .points = 12})));
    pending.settleUpload(tom);
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(pending.expectUpload(tom, nullptr));
}

TEST_F(PendingOfflineScoreTest, ANoteOfAnEarlierVersionIsSettledByTheGamesThatItCarried) {
    account.id = 17;
    pending.addAt(5, 0);
    pending.addAt(12, 1);
    pending.exportToSettings();
    // Then the note held the record as it was to become, and a game booked meanwhile went into both.
    Score rest(Score::OFFLINE);
    rest.addAt(5, 0);
    account.offlineScore.addAt(12, 1);
    // The export has to come first, because it empties this key. The third field is the record to
    // be left, so the games carried are the difference: the stored record of 5 and 12 points less
    // the 5 that stay.
    Settings::set(SettingsKeys::SCORE_UPLOAD, QStringList{"17", textOf(account.offlineScore), textOf(rest)}.join(';'));
    ASSERT_TRUE(Settings::storeToDevice());

    restart();
    // The game of 5 points is outside the note and can still be credited.
    EXPECT_TRUE(pending.awaitsCredit());
    pending.book({.numPlayers = 4});
    rest.addAt(0, 2);
    pending.settleUpload(account);
    restart();
    EXPECT_EQ(countersOf(pending), countersOf(rest));
    EXPECT_EQ(Settings::get(SettingsKeys::SCORE_UPLOAD), "");
}

TEST_F(PendingOfflineScoreTest, OnlyWholeNotesOfDistinctAccountsAreRead) {
    const QString figures = textOf(recordOf({.points = 12}));
    // A note is account id, figures sent and games carried, separated by semicolons; a leading
    // number and bars enclose the list of notes.
    const QString note = "17;" + figures + ';' + figures;
    const struct {
        QString stored;
        std::vector<std::uint32_t> read;
    } cases[] = {
        {"2|" + note + "|18;" + figures + ';' + figures, {17, 18}},
        {"2|" + note + "|" + note, {17}},
        {"2|" + note + "|x;" + figures + ';' + figures + "|18;" + figures + ";1,2", {17}},
        {"3|" + note, {}},
        {"17;" + figures, {}},
        {"|||", {}},
    };
    // A broken note is dropped alone and its whole neighbours are kept. Of two notes for one
    // account the first counts, and an unknown leading number discards everything.
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(stored.toStdString());
        pending.addAt(12, 0);
        pending.exportToSettings();
        Settings::set(SettingsKeys::SCORE_UPLOAD, stored);
        ASSERT_TRUE(Settings::storeToDevice());
        // Read twice: from the earlier key, and from the ledger's after a store.
        for (int run = 0; run < 2; ++run) {
            restart();
            std::vector<std::uint32_t> accounts;
            for (const UploadLedger::Note& open : UploadLedger::instance().notes())
                accounts.push_back(open.accountId);
            EXPECT_EQ(accounts, read) << "run " << run;
            // Writes the notes under the ledger's own key and empties the earlier one, so the
            // second pass reads them from there.
            pending.exportToSettings();
            EXPECT_EQ(Settings::get(SettingsKeys::SCORE_UPLOAD), "");
        }
        pending.resetAndStoreToDevice();
    }
}

TEST_F(PendingOfflineScoreTest, ACreditPutsTheGamesOfThisMonthIntoTheAccountsMonthAndThoseOfAnEarlierOneIntoItsTotals) {
    const QDateTime may(QDate(2026, 5, 10), QTime(12, 0));
    const QDateTime june(QDate(2026, 6, 15), QTime(12, 0));
    const struct {
        const char* account;
        std::optional<QDateTime> accountPlayed;
        bool pendingPlayedInJune;
    } cases[] = {
        {"fresh, device games of June", std::nullopt, true},
        {"last played in May, device games of June", may, true},
        {"playing in June, device games of June", june, true},
        {"fresh, device games of May", std::nullopt, false},
        {"last played in May, device games of May", may, false},
        {"playing in June, device games of May", june, false},
    };
    for (const auto& [name, accountPlayed, pendingPlayedInJune] : cases) {
        SCOPED_TRACE(name);
        pending.resetAndStoreToDevice();
        account.reset();
        // Every game of June, booked as one score.
        Score ofJune(Score::OFFLINE);
        // Moves the clock as well, since addAt books into the month of the clock's current time.
        // Games of June are repeated in ofJune, which is the yardstick for the month entry.
        const auto play = [&](Score& score, const QDateTime& when, std::uint32_t points, int slot) {
            clock.setCurrentDateTime(when);
            score.addAt(points, slot);
            if (when == june)
                ofJune.addAt(points, slot);
        };
        play(pending, may, 10, 1);
        if (pendingPlayedInJune) {
            play(pending, june, 7, 0);
            play(pending, june, 0, 2);
        }
        if (accountPlayed) {
            play(account.offlineScore, *accountPlayed, 20, 0);
            play(account.offlineScore, *accountPlayed, 0, 1);
        }
        const Score before = account.offlineScore;
        // Where the last game played was one of May, the clock would still stand in May and the
        // credit would take that for the current month.
        clock.setCurrentDateTime(june);
        pending.creditToUserAccount();
        pending.undoUserAccountScore();
        EXPECT_EQ(account.offlineScore, before);

        pending.creditToUserAccount();
        // The total covers all months, so games of May count here even though they must not show
        // in the month entry.
        EXPECT_EQ(account.offlineScore.totalGames(), before.totalGames() + pending.totalGames());
        // One more game makes a record still in May turn its month, so that all cases can be
        // compared with June.
        play(account.offlineScore, june, 5, 0);
        // The last entry covers the current month. With games of June on both sides it holds 7, 0,
        // 20, 0 and 5: five games, three won, 32 points, best 20. The 10 points of May stay out.
        // Streaks are not compared, as they depend on the order of play.
        EXPECT_EQ(account.offlineScore.games.back(), ofJune.games.back());
        EXPECT_EQ(account.offlineScore.points.back(), ofJune.points.back());
        EXPECT_EQ(account.offlineScore.utcMonthAndYear, ofJune.utcMonthAndYear);
    }
}

} // namespace
} // namespace fennick::accounts
