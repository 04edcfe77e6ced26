#include "accounts/PendingOnlineScore.h"

#include "accounts/ScoreText.h"
#include "accounts/UploadLedger.h"
#include "accounts/routes/AccountRequests.h"

#include "foundation/settings/SettingsKeys.h"
#include "platform/Files.h"
#include "support/WithServer.h"

namespace fennick::accounts {
namespace {

using test_server::ONLINE_APP;
using test_server::Tally;

constexpr auto UPLOAD = "/userAccounts/updateScore";
/// The account's online figures on the server before the games that the device notes.
constexpr Tally BEFORE{.totalScore = 40, .highScore = 20, .totalGames = 3, .wonGames = 2};

/// A disk without room for the settings file.
class FullDisk final : public platform::FileWriter {
public:
    std::optional<QString> replace(const QString& path, const QByteArray& content) override {
        if (path.contains("settings/"))
            return "No space left on device";
        return device_->replace(path, content);
    }

private:
    std::unique_ptr<platform::FileWriter> device_ = makeDefault();
};

class PendingOnlineScoreTest : public test::WithServer<test::Fixture, test_server::Wire::DIRECT> {
protected:
    PendingOnlineScoreTest() { restart(); }

    void restart() {
        loadSettings();
        server.connectApp();
        PendingOnlineScore::restoreFromDevice();
    }

    /// Registers the account with the figures from before, and signs on with it.
    test_server::Account& addPlayer(const QString& email) {
        test_server::Account& record =
            server.data()->addAccount({.email = email, .userName = email.section('@', 0, 0)});
        server.data()->seedScore(record, ONLINE_APP, BEFORE);
        signOn(email);
        return record;
    }

    /// Also settles the uploads that it starts.
    void signOn(const QString& email) {
        account.reset();
        Authentication::signOn(false, email, "password");
        awaitRetries();
    }

    /// Ends a game as the result screen books it.
    void endGame(const FinishedGame& game) {
        pending().note(account, game);
        account.onlineScore.addAt(game.points, 0, game.draw);
    }

    /// The figures of the account's last online upload.
    std::uint32_t gamesOnServer(const QString& email) {
        return server.data()->findAccount(email)->score(ONLINE_APP).number("total_games");
    }

    [[nodiscard]] std::size_t uploads() const { return server.requests(UPLOAD).size(); }

    /// Uploads the account's figures, as the result screen does once it has a count.
    void uploadAsTheResultScreenDoes() {
        const auto upload = make<ScoreUpdateRequest>(Score::ONLINE);
        upload->start();
        awaitRetries();
    }

    struct Held {
        std::uint32_t games;
        std::uint32_t score;

        bool operator==(const Held&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Held& held) {
            return out << held.games << " games, " << held.score << " points";
        }
    };

    Held heldOnServer(const QString& email) {
        const test_server::Form onServer = server.data()->findAccount(email)->score(ONLINE_APP);
        return {onServer.number("total_games"), onServer.number("total_score")};
    }

    /// What the server holds for the account once this device has started again and signed on with it.
    Held heldAfterTheNextSignOn(const QString& email) {
        restart();
        signOn(email);
        return heldOnServer(email);
    }

    /// Stores the note of two games, of 12 and 7 points, that an earlier version left for the account after an attempt
    /// of their upload, which knows no entry beside it. Returns its figures.
    Score storeTheNoteOfTwoGamesOfAnEarlierVersion() {
        Score games(Score::ONLINE);
        games.addAt(12, 0);
        games.addAt(7, 0);
        Score figures = account.onlineScore;
        addGames(figures, games);
        foundation::Settings::set(foundation::SettingsKeys::UPLOAD_NOTES, QString("1|online;%1;1;%2;%3;%4")
                                                                              .arg(account.id)
                                                                              .arg(account.onlineScore.totalGames())
                                                                              .arg(textOf(figures), textOf(games)));
        EXPECT_TRUE(foundation::Settings::storeToDevice());
        return figures;
    }

    static PendingOnlineScore& pending() { return PendingOnlineScore::instance(); }
    static void freeDisk() {
        platform::processWide<platform::ServiceSlot<platform::FileWriter>>().implementation.reset();
    }

    UserAccount& account = Authentication::userAccount();
};

TEST_F(PendingOnlineScoreTest, ANotedGameIsSettledOnceByTheFiguresOfTheNextSignOn) {
    /// What the sign-on uploads.
    enum class Upload { NOTHING, NOTED_FIGURES, GAMES_ADDED };
    const struct {
        const char* name;
        int gamesNoted;
        /// Whether an attempt of the upload has left the device.
        bool attempted;
        /// The games played that the server holds at the next sign-on.
        std::uint32_t gamesFound;
        /// If nothing, the server's figures stay.
        Upload upload;
    } cases[] = {
        {"none has arrived", 1, true, 3, Upload::NOTED_FIGURES},
        {"it has arrived", 1, true, 4, Upload::NOTHING},
        {"the account has played elsewhere", 1, true, 5, Upload::NOTHING},
        {"the server has lost games", 1, true, 2, Upload::NOTHING},
        {"neither of two has arrived", 2, true, 3, Upload::NOTED_FIGURES},
        // Every attempt sends both, so one game more is one played elsewhere, which the noted figures would replace.
        {"neither of two has arrived, and the account has played once elsewhere", 2, true, 4, Upload::GAMES_ADDED},
        {"both have arrived", 2, true, 5, Upload::NOTHING},
        {"none was sent", 1, false, 3, Upload::GAMES_ADDED},
        {"none was sent, and the account has played once elsewhere", 1, false, 4, Upload::GAMES_ADDED},
        {"none was sent, and the account has played twice elsewhere", 2, false, 5, Upload::GAMES_ADDED},
        {"none was sent, and the server has lost games", 1, false, 2, Upload::GAMES_ADDED},
    };
    for (int run = 0; const auto& [name, gamesNoted, attempted, gamesFound, upload] : cases) {
        SCOPED_TRACE(name);
        const QString email = QString("player%1@example.test").arg(run++);
        test_server::Account& record = addPlayer(email);
        endGame({.points = 12});
        if (gamesNoted == 2)
            endGame({.draw = true});
        const Score noted = account.onlineScore;
        ASSERT_EQ(pending().noted(account.id), noted);
        // As the result screen's request records it before its first attempt leaves, whose answer is then lost.
        if (attempted) {
            ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id));
        }
        server.data()->seedScore(record, ONLINE_APP, {.totalScore = 5, .totalGames = gamesFound});

        // Killed before the upload's answer; the next start signs on.
        restart();
        std::size_t sent = uploads();
        signOn(email);
        EXPECT_EQ(uploads() - sent, upload == Upload::NOTHING ? 0U : 1U);
        const test_server::Form onServer = server.data()->findAccount(email)->score(ONLINE_APP);
        switch (upload) {
        case Upload::NOTHING:
            EXPECT_EQ(onServer.number("total_games"), gamesFound);
            break;
        case Upload::NOTED_FIGURES:
            EXPECT_EQ(onServer.number("total_games"), noted.totalGames());
            EXPECT_EQ(onServer.number("total_score"), noted.totalPoints());
            break;
        case Upload::GAMES_ADDED:
            EXPECT_EQ(onServer.number("total_games"), gamesFound + gamesNoted);
            EXPECT_EQ(onServer.number("total_score"), 5U + 12U);
            break;
        }

        // Once settled, the next start uploads nothing.
        restart();
        sent = uploads();
        signOn(email);
        EXPECT_EQ(uploads(), sent);
        EXPECT_FALSE(pending().noted(account.id));
    }
}

// A note whose attempt may have arrived, and the first count of the account's games that a session's record shows
// afterwards, at the deal of the next game or on the result screen. A game that ends before such a count waits in the
// note, and nothing is uploaded meanwhile. What the next sign-on then sends shows how the count has settled it.
TEST_F(PendingOnlineScoreTest, TheFirstCountOfTheAccountsGamesSettlesANoteWhoseAttemptMayHaveArrived) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    const struct {
        const char* name;
        /// Whether a second game has ended first.
        bool waits;
        /// The count of the session's record, if one comes.
        std::optional<std::uint32_t> counted;
        /// The games on the server at the sign-on, and after it.
        std::uint32_t atSignOn;
        std::uint32_t settled;
    } cases[] = {
        {"the upload is there, and the account then plays elsewhere", false, B + 1, B + 2, B + 2},
        {"the upload is not there, and the account then plays elsewhere", false, B, B + 1, B + 2},
        {"played elsewhere, which the sign-on judges", false, B + 2, B + 2, B + 2},
        {"an attempt is still on its way", false, std::nullopt, B + 1, B + 1},
        {"a game waits; the upload is there", true, B + 1, B + 2, B + 3},
        {"a game waits; the upload is not there", true, B, B + 1, B + 3},
        {"a game waits; played elsewhere, so that the first game is given up", true, B + 2, B + 2, B + 3},
        {"a game waits, and no count comes before the sign-on", true, std::nullopt, B + 1, B + 2},
    };
    for (int run = 0; const auto& [name, waits, counted, atSignOn, settled] : cases) {
        SCOPED_TRACE(name);
        const QString email = QString("player%1@example.test").arg(run++);
        test_server::Account& record = addPlayer(email);
        endGame({.points = 12});
        const bool onItsWay = !counted && !waits;
        ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id, [onItsWay] { return onItsWay; }));
        if (waits) {
            endGame({.points = 7});
            EXPECT_FALSE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id)) << "held back";
            restart();
        }
        if (counted)
            pending().settle(account.id, *counted);
        else if (onItsWay)
            pending().settle(account.id, B);

        server.data()->seedScore(record, ONLINE_APP, {.totalScore = 5, .totalGames = atSignOn});
        restart();
        signOn(email);
        EXPECT_EQ(gamesOnServer(email), settled);
        EXPECT_FALSE(pending().noted(account.id));
    }
}

// An upload that never reached the server leaves its note unsent, so that its game goes on top of whatever the server
// holds at the next sign-on, also a game played elsewhere meanwhile.
TEST_F(PendingOnlineScoreTest, AnUploadThatNeverReachedTheServerLeavesTheGameToBeAdded) {
    for (const char* address : {"http://game.example", "http://127.0.0.1:1"}) {
        SCOPED_TRACE(address);
        const QString email = QString("%1@example.test").arg(QUrl(address).port() == -1 ? "refused" : "unreachable");
        test_server::Account& record = addPlayer(email);
        endGame({.points = 12});
        const std::size_t sent = uploads();
        foundation::Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, QString(address));
        const auto upload = make<ScoreUpdateRequest>(Score::ONLINE);
        bool ended = false;
        upload->taskAbort = {processOwner(), [&ended] { ended = true; }};
        upload->start();
        awaitRetries();
        ASSERT_TRUE(ended);
        ASSERT_EQ(uploads(), sent);

        server.data()->seedScore(record, ONLINE_APP, {.totalScore = 5, .totalGames = BEFORE.totalGames + 1});
        restart();
        signOn(email);
        EXPECT_EQ(gamesOnServer(email), BEFORE.totalGames + 2) << "the game elsewhere and this one";
        EXPECT_FALSE(pending().noted(account.id));
    }
}

// A note of two games whose attempts got no answer and never arrived; a third waits behind them. Another device of the
// account signs on meanwhile and puts a game that it kept on top, so that the result screen's count shows the note's
// games missing under a game from elsewhere. This device's figures would replace that game: all three wait for the
// next sign-on, which puts them on top of it.
TEST_F(PendingOnlineScoreTest, GamesMissingUnderAGameFromElsewhereGoOnTopOfItAtTheNextSignOn) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    test_server::Account& record = addPlayer("tom@example.test");
    endGame({.points = 12});
    endGame({.points = 7});
    ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id));
    endGame({.points = 5});
    server.data()->seedScore(record, ONLINE_APP, {.totalScore = 30, .totalGames = B + 1});

    pending().settle(account.id, B + 1);
    uploadAsTheResultScreenDoes();
    EXPECT_EQ(gamesOnServer("tom@example.test"), B + 1) << "nothing replaced";

    EXPECT_EQ(heldAfterTheNextSignOn("tom@example.test"), (Held{B + 4, 30 + 24}));
    EXPECT_FALSE(pending().noted(account.id));
}

// A note of a game whose upload never left the device, and the count at the deal of the next game. Nothing of the note
// is on the server, so a count above the games before it is of games played elsewhere: an upload of the device's
// figures would replace them, so the next game waits with the first for the next sign-on, which puts both on top.
TEST_F(PendingOnlineScoreTest, GamesThatNothingHasSentGoOnTopOfTheGamesCountedAboveThemAtTheNextDeal) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    const struct {
        std::uint32_t counted;
        std::size_t uploads;
        /// On the server after the result screen's upload, and after the next sign-on.
        std::uint32_t uploaded;
        Held held;
    } cases[] = {
        {B, 1, B + 2, {B + 2, 40 + 12 + 7}},
        {B + 1, 0, B + 1, {B + 3, 30 + 12 + 7}},
    };
    for (int run = 0; const auto& [counted, sent, uploaded, held] : cases) {
        SCOPED_TRACE(testing::Message() << counted - B << " counted above the games before");
        const QString email = QString("player%1@example.test").arg(run++);
        test_server::Account& record = addPlayer(email);
        endGame({.points = 12});
        if (counted != B)
            server.data()->seedScore(record, ONLINE_APP, {.totalScore = 30, .totalGames = counted});

        pending().settle(account.id, counted);
        endGame({.points = 7});
        const std::size_t before = uploads();
        uploadAsTheResultScreenDoes();
        EXPECT_EQ(uploads() - before, sent);
        EXPECT_EQ(gamesOnServer(email), uploaded);

        EXPECT_EQ(heldAfterTheNextSignOn(email), held);
        EXPECT_FALSE(pending().noted(account.id));
    }
}

// A count above what the upload sent shows a game from elsewhere on top of it: the account's figures here are behind
// the server's, and an upload of a later game with them would replace that game. It waits for the next sign-on.
TEST_F(PendingOnlineScoreTest, AfterACountAboveTheUploadTheNextGameWaitsForTheSignOnAndGoesOnTop) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    test_server::Account& record = addPlayer("tom@example.test");
    endGame({.points = 12});
    ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id));
    server.data()->seedScore(record, ONLINE_APP, {.totalScore = 61, .totalGames = B + 2});
    pending().settle(account.id, B + 2);
    EXPECT_FALSE(pending().noted(account.id)) << "the game is let go, as nobody can tell whether it is there";

    endGame({.points = 7});
    uploadAsTheResultScreenDoes();
    EXPECT_EQ(uploads(), 0U) << "nothing replaced";

    EXPECT_EQ(heldAfterTheNextSignOn("tom@example.test"), (Held{B + 3, 61 + 7}));
    EXPECT_FALSE(pending().noted(account.id));
}

// The version before this one added a second game into a note whose first attempt may have arrived, and its later
// attempts sent both games. Its note is judged as it sent them: each game is held once.
// So it stays when this version stores it before the next sign-on, say after a game against the computer while the
// sign-on fails.
TEST_F(PendingOnlineScoreTest, ANoteOfTheVersionBeforeIsJudgedAsItsAttemptsSentIt) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    for (int run = 0; const bool storedAgain : {false, true})
        for (const std::uint32_t found : {B, B + 1, B + 2}) {
            SCOPED_TRACE(testing::Message() << found - B << " of the two games found"
                                            << (storedAgain ? ", stored again by this version" : ""));
            const QString email = QString("player%1@example.test").arg(run++);
            test_server::Account& record = addPlayer(email);
            storeTheNoteOfTwoGamesOfAnEarlierVersion();
            // What the first attempt sent, with the first game alone.
            if (found == B + 1)
                server.data()->seedScore(record, ONLINE_APP, {.totalScore = 52, .highScore = 20, .totalGames = B + 1});
            if (storedAgain) {
                restart();
                ASSERT_TRUE(UploadLedger::instance().store());
            }
            EXPECT_EQ(heldAfterTheNextSignOn(email), (Held{B + 2, 59}));
            EXPECT_FALSE(pending().noted(account.id));
        }
}

// A note of two online games left by an earlier version, whose attempts sent the figures of their moment, and a count
// of the first game alone, which one of them may have brought: met at the sign-on, at the deal of the next game or on
// the result screen after it. The noted figures go as they are. Should that upload never leave the device, the count
// must not have become the base that the note's games go on top of at the next sign-on.
TEST_F(PendingOnlineScoreTest, ACountThatMayHoldSomeGamesOfAnEarlierNoteNeverBecomesTheirBase) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    enum class Met { AT_THE_SIGN_ON, AT_THE_DEAL, ON_THE_RESULT_SCREEN };
    const struct {
        Met met;
        bool refused;
        Held held;
    } cases[] = {
        {Met::AT_THE_SIGN_ON, true, {B + 2, 59}},       {Met::AT_THE_SIGN_ON, false, {B + 2, 59}},
        {Met::AT_THE_DEAL, true, {B + 3, 64}},          {Met::AT_THE_DEAL, false, {B + 3, 64}},
        {Met::ON_THE_RESULT_SCREEN, true, {B + 3, 64}}, {Met::ON_THE_RESULT_SCREEN, false, {B + 3, 64}},
    };
    for (int run = 0; const auto& [met, refused, held] : cases) {
        constexpr const char* WHERE[] = {"at the sign-on", "at the deal", "on the result screen"};
        SCOPED_TRACE(testing::Message() << "met " << WHERE[static_cast<int>(met)]
                                        << (refused ? ", the upload refused" : ", the upload arriving"));
        const QString email = QString("player%1@example.test").arg(run++);
        test_server::Account& record = addPlayer(email);
        const Score figures = storeTheNoteOfTwoGamesOfAnEarlierVersion();
        constexpr Tally FIRST_GAME{.totalScore = 52, .highScore = 20, .totalGames = B + 1, .wonGames = 2};
        server.data()->seedScore(record, ONLINE_APP, FIRST_GAME);
        restart();
        if (refused)
            foundation::Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, QString("http://127.0.0.1:1"));

        const std::size_t sent = uploads();
        if (met == Met::AT_THE_SIGN_ON) {
            // With the figures that the sign-on has read, which starts the upload.
            account.onlineScore = Score(Score::ONLINE);
            for (std::uint32_t game = 0; game < B + 1; ++game)
                account.onlineScore.addAt(13, 0);
            pending().settle(account);
            awaitRetries();
        } else {
            // As the sign-on before left them, whose upload has ended without an answer.
            account.onlineScore = figures;
            if (met == Met::AT_THE_DEAL)
                pending().settle(account.id, B + 1);
            endGame({.points = 5});
            if (met == Met::ON_THE_RESULT_SCREEN)
                pending().settle(account.id, B + 1);
            uploadAsTheResultScreenDoes();
        }
        EXPECT_EQ(uploads() - sent, refused ? 0U : 1U);

        EXPECT_EQ(heldAfterTheNextSignOn(email), held);
        EXPECT_FALSE(pending().noted(account.id));
    }
}

/// The notes of this kind as an earlier version that knows no entry beside a note reads them from the stored text, and
/// writes them again: the entries of six parts of its kind, whose numbers and figures read, once an account.
QString asAnEarlierVersionKeepsThem(const QString& stored) {
    QStringList entries = stored.split('|');
    if (entries.takeFirst() != "1")
        return {};
    QStringList kept{"1"};
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(';');
        const bool numbers = std::ranges::all_of(parts.mid(1, 3), [](const QString& part) {
            bool isNumber = false;
            part.toUInt(&isNumber);
            return isNumber;
        });
        if (parts.size() == 6 && parts[0] == "online" && numbers && scoreOf(parts[4], Score::ONLINE) &&
            scoreOf(parts[5], Score::ONLINE))
            kept << entry;
    }
    return kept.join('|');
}

// A game that waits behind an attempt that arrived, or that is missing. Earlier versions read only the note of what the
// attempts sent, the first game alone, and pass over the whole note beside it: they find the attempt there or missing
// as noted, and may lose the game that waits, but count none twice. This one, started again on what it stored, holds
// each game once; and so it does on what an earlier version kept of it, but for the game that waits.
TEST_F(PendingOnlineScoreTest, ANoteWithAGameThatWaitsReadsInEarlierVersionsAsWhatItsAttemptsSent) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    const struct {
        bool keptByAnEarlierVersion;
        std::uint32_t found;
        Held held;
    } cases[] = {
        {false, B + 1, {B + 2, 59}},
        {false, B, {B + 2, 59}},
        {true, B + 1, {B + 1, 52}},
        {true, B, {B + 1, 52}},
    };
    for (int run = 0; const auto& [keptByAnEarlierVersion, found, held] : cases) {
        SCOPED_TRACE(testing::Message() << (keptByAnEarlierVersion ? "kept by an earlier version, " : "") << found - B
                                        << " found");
        const QString email = QString("player%1@example.test").arg(run++);
        test_server::Account& record = addPlayer(email);
        endGame({.points = 12});
        const Score sent = account.onlineScore;
        Score sentGames(Score::ONLINE);
        sentGames.addAt(12, 0);
        ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id));
        if (found == B + 1)
            server.data()->seedScore(record, ONLINE_APP, {.totalScore = 52, .highScore = 20, .totalGames = B + 1});
        endGame({.points = 7});

        const QString stored = foundation::Settings::get(foundation::SettingsKeys::UPLOAD_NOTES);
        const QString before = asAnEarlierVersionKeepsThem(stored);
        EXPECT_EQ(before,
                  QString("1|online;%1;1;%2;%3;%4").arg(account.id).arg(B).arg(textOf(sent), textOf(sentGames)));
        if (keptByAnEarlierVersion) {
            foundation::Settings::set(foundation::SettingsKeys::UPLOAD_NOTES, before);
            ASSERT_TRUE(foundation::Settings::storeToDevice());
        }
        EXPECT_EQ(heldAfterTheNextSignOn(email), held);
        EXPECT_FALSE(pending().noted(account.id));
    }
}

// The games that wait are stored apart from their note. Damaged, they leave the note to what it holds: the note of what
// the attempts send loses only the game that waits; the whole note that the version before this one stored is judged
// as one of an earlier version, which loses none of its games.
TEST_F(PendingOnlineScoreTest, ADamagedRecordOfTheGamesThatWaitKeepsItsNote) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    enum class Damaged { WHOLE_NOTE, WAITING_GAMES_OF_THE_VERSION_BEFORE, SEVENTH_PART };
    for (int run = 0; const Damaged damaged :
                      {Damaged::WHOLE_NOTE, Damaged::WAITING_GAMES_OF_THE_VERSION_BEFORE, Damaged::SEVENTH_PART}) {
        SCOPED_TRACE(static_cast<int>(damaged));
        const QString email = QString("player%1@example.test").arg(run++);
        addPlayer(email);
        endGame({.points = 12});
        const Score sent = account.onlineScore;
        ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id));
        endGame({.points = 7});
        const Score whole = account.onlineScore;
        // The note of the attempts, the entry that tells this form, and the whole note.
        const QStringList stored = foundation::Settings::get(foundation::SettingsKeys::UPLOAD_NOTES).split('|');
        ASSERT_EQ(stored.size(), 4);
        ASSERT_TRUE(stored[3].startsWith("whole;online;"));
        Score games(Score::ONLINE);
        games.addAt(12, 0);
        games.addAt(7, 0);
        const QString wholeNote =
            QString("online;%1;1;%2;%3;%4").arg(account.id).arg(B).arg(textOf(whole), textOf(games));
        const QString text = damaged == Damaged::WHOLE_NOTE
                                 ? QStringList{"1", stored[1], stored[2], stored[3].section(';', 0, 4)}.join('|')
                             : damaged == Damaged::WAITING_GAMES_OF_THE_VERSION_BEFORE
                                 ? QString("1|%1|waiting;online;%2;x").arg(wholeNote).arg(account.id)
                                 : "1|" + wholeNote + ";x";
        foundation::Settings::set(foundation::SettingsKeys::UPLOAD_NOTES, text);
        ASSERT_TRUE(foundation::Settings::storeToDevice());
        restart();
        const std::optional<Score> read = pending().noted(account.id);
        ASSERT_TRUE(read);
        const bool wholeKept = damaged != Damaged::WHOLE_NOTE;
        EXPECT_EQ(textOf(*read), textOf(wholeKept ? whole : sent));
        signOn(email);
        EXPECT_EQ(gamesOnServer(email), wholeKept ? B + 2 : B + 1);
    }
}

// The real upload of a sign-on, whose attempt the server holds for a while before it acts on it: a count read before it
// lands, at a sign-on or in a session's record, tells nothing of it. Once its run has ended without an answer, the
// next count does.
TEST_F(PendingOnlineScoreTest, ACountReadWhileTheUploadIsOnItsWaySettlesNothing) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    addPlayer("tom@example.test");
    endGame({.points = 12});
    restart();
    server.inject(test_server::Fault::stall(3s), UPLOAD, 1);
    server.inject(test_server::Fault::dropReply(), UPLOAD);
    account.reset();
    Authentication::signOn(false, "tom@example.test", "password");
    clock.advance(500ms);
    ASSERT_EQ(uploads(), 1U);
    const UploadLedger::Note* note = UploadLedger::instance().find(Score::ONLINE, account.id);
    ASSERT_TRUE(note && note->attempted);

    UserAccount before = account;
    before.onlineScore = Score(Score::ONLINE);
    before.onlineScore.addAt(40, 0);
    pending().settle(account.id, B);
    pending().settle(before);
    note = UploadLedger::instance().find(Score::ONLINE, account.id);
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->attempted) << "the attempt may still arrive";

    awaitRetries();
    EXPECT_EQ(gamesOnServer("tom@example.test"), B + 1);
    ASSERT_TRUE(pending().noted(account.id)) << "no answer came";
    pending().settle(account.id, B + 1);
    EXPECT_FALSE(pending().noted(account.id));
}

// Of the earliest form, a note holds the figures without the games: at a count of the games before it they go again.
TEST_F(PendingOnlineScoreTest, AnEarliestNoteFoundMissingAtItsGamesBeforeSendsItsFigures) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    addPlayer("tom@example.test");
    Score figures = account.onlineScore;
    figures.addAt(12, 0);
    foundation::Settings::set(foundation::SettingsKeys::UPLOAD_NOTES, QString());
    foundation::Settings::set(foundation::SettingsKeys::ONLINE_SCORE_NOTES,
                              QString("%1;%2;%3").arg(account.id).arg(B).arg(textOf(figures)));
    ASSERT_TRUE(foundation::Settings::storeToDevice());
    restart();
    signOn("tom@example.test");
    EXPECT_EQ(gamesOnServer("tom@example.test"), B + 1);
    EXPECT_FALSE(pending().noted(account.id));
}

TEST_F(PendingOnlineScoreTest, TheNoteOfAnAccountWaitsForASignOnOfThatAccount) {
    addPlayer("ann@example.test");
    const std::uint32_t ann = account.id;
    addPlayer("tom@example.test");
    endGame({.points = 12});
    const std::uint32_t tom = account.id;
    restart();

    const std::size_t sent = uploads();
    signOn("ann@example.test");
    EXPECT_EQ(account.id, ann);
    EXPECT_EQ(uploads(), sent);
    EXPECT_EQ(gamesOnServer("ann@example.test"), BEFORE.totalGames);
    EXPECT_TRUE(pending().noted(tom));

    signOn("tom@example.test");
    EXPECT_EQ(uploads(), sent + 1);
    EXPECT_EQ(gamesOnServer("tom@example.test"), BEFORE.totalGames + 1);
    EXPECT_FALSE(pending().noted(tom));
}

TEST_F(PendingOnlineScoreTest, AnUploadWithoutAnAnswerLeavesTheNoteForTheNextSignOn) {
    addPlayer("tom@example.test");
    endGame({.points = 12});
    restart();
    // The server books the upload, but its answer is lost.
    server.inject(test_server::Fault::dropReply(), UPLOAD);
    signOn("tom@example.test");
    EXPECT_GE(uploads(), 1U);
    EXPECT_TRUE(pending().noted(account.id));
    EXPECT_EQ(gamesOnServer("tom@example.test"), BEFORE.totalGames + 1);

    server.clearFaults();
    restart();
    const std::size_t sent = uploads();
    signOn("tom@example.test");
    EXPECT_EQ(uploads(), sent);
    EXPECT_FALSE(pending().noted(account.id));
    EXPECT_EQ(gamesOnServer("tom@example.test"), BEFORE.totalGames + 1);
}

TEST_F(PendingOnlineScoreTest, AnArrivalTakesOutTheNoteOfTheseFiguresOnly) {
    addPlayer("tom@example.test");
    endGame({.points = 12});
    UserAccount other = account;
    other.onlineScore.addAt(0, 0);
    pending().arrived(other);
    EXPECT_TRUE(pending().noted(account.id));
    // Read back, the note lacks what an upload does not carry, such as the points of the last game.
    restart();
    pending().arrived(account);
    EXPECT_FALSE(pending().noted(account.id));
    restart();
    EXPECT_FALSE(pending().noted(account.id));
}

TEST_F(PendingOnlineScoreTest, ANoteThatTheDiskCannotHoldCountsInTheRunAndAnUnstoredArrivalIsSettledByTheFigures) {
    addPlayer("tom@example.test");
    replaceService<platform::FileWriter, FullDisk>();
    EXPECT_FALSE(pending().note(account, {.points = 12}));
    // A sign-on of this run still finds the game unsent, but its upload goes only once the disk can tell that it has.
    std::size_t sent = uploads();
    signOn("tom@example.test");
    EXPECT_EQ(uploads(), sent);
    EXPECT_TRUE(pending().noted(account.id));
    freeDisk();
    signOn("tom@example.test");
    EXPECT_EQ(gamesOnServer("tom@example.test"), BEFORE.totalGames + 1);
    EXPECT_FALSE(pending().noted(account.id));

    // The next game's note is stored, and so is its attempt, but not the arrival of its upload.
    endGame({.points = 7});
    ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id));
    replaceService<platform::FileWriter, FullDisk>();
    pending().arrived(account);
    server.data()->seedScore(*server.data()->findAccount("tom@example.test"), ONLINE_APP,
                             {.totalGames = BEFORE.totalGames + 2});
    freeDisk();
    restart();
    ASSERT_TRUE(pending().noted(account.id));
    sent = uploads();
    signOn("tom@example.test");
    EXPECT_EQ(uploads(), sent);
    EXPECT_FALSE(pending().noted(account.id));
}

// Games that end behind an attempt, and a start that stores the notes again, say after a game against the computer.
// The note that earlier versions read still holds what the attempts sent, without the games that wait, down to its best
// game; and the next sign-on holds each game once. The attempts of a note that an earlier version kept sent the figures
// of their moment, so a game that ends after it joins what they send.
TEST_F(PendingOnlineScoreTest, GamesBehindAnAttemptAreHeldOnceAfterAStartThatStoresTheirNoteAgain) {
    using foundation::Settings;
    using foundation::SettingsKeys;
    constexpr std::uint32_t B = BEFORE.totalGames;
    const struct {
        const char* name;
        /// Whether an earlier version has written the note since the attempt, before the later games.
        bool keptByAnEarlierVersion;
        /// The points of the games that end after the attempt.
        std::vector<std::uint32_t> later;
        /// The games on the server at the sign-on: the first alone, or none.
        std::uint32_t found;
        Held held;
    } cases[] = {
        {"two games wait", false, {7, 5}, B + 1, {B + 3, 64}},
        {"the best game waits", false, {30}, B + 1, {B + 2, 82}},
        {"a game ends after an earlier version kept the note", true, {5}, B, {B + 2, 57}},
    };
    for (int run = 0; const auto& [name, keptByAnEarlierVersion, later, found, held] : cases) {
        SCOPED_TRACE(name);
        const QString email = QString("player%1@example.test").arg(run++);
        test_server::Account& record = addPlayer(email);
        endGame({.points = 12});
        const Score first = account.onlineScore;
        Score games(Score::ONLINE);
        games.addAt(12, 0);
        const Score firstGame = games;
        ASSERT_TRUE(UploadLedger::instance().attemptLeaves(Score::ONLINE, account.id));
        if (keptByAnEarlierVersion) {
            Settings::set(SettingsKeys::UPLOAD_NOTES,
                          asAnEarlierVersionKeepsThem(Settings::get(SettingsKeys::UPLOAD_NOTES)));
            ASSERT_TRUE(Settings::storeToDevice());
            restart();
        }
        for (const std::uint32_t points : later) {
            endGame({.points = points});
            games.addAt(points, 0);
        }
        const Score sent = keptByAnEarlierVersion ? account.onlineScore : first;
        const Score sentGames = keptByAnEarlierVersion ? games : firstGame;

        restart();
        ASSERT_TRUE(UploadLedger::instance().store());
        EXPECT_EQ(asAnEarlierVersionKeepsThem(Settings::get(SettingsKeys::UPLOAD_NOTES)),
                  QString("1|online;%1;1;%2;%3;%4").arg(account.id).arg(B).arg(textOf(sent), textOf(sentGames)));
        if (found == B + 1)
            server.data()->seedScore(record, ONLINE_APP, {.totalScore = 52, .highScore = 20, .totalGames = B + 1});
        EXPECT_EQ(heldAfterTheNextSignOn(email), held);
        EXPECT_FALSE(pending().noted(account.id));
    }
}

// The result screen's upload gets no answer, and the count at the deal of the next game shows what became of it.
// Either way the figures here are those that the server is to hold, so the next game's upload leaves in this run, and
// the server holds both games without waiting for a sign-on.
TEST_F(PendingOnlineScoreTest, OnceTheCountAtTheNextDealHasSettledTheUploadTheNextGameGoesInTheSameRun) {
    constexpr std::uint32_t B = BEFORE.totalGames;
    const struct {
        const char* name;
        test_server::Fault fault;
        std::uint32_t counted;
    } cases[] = {
        {"it arrived", test_server::Fault::dropReply(), B + 1},
        {"it is missing", test_server::Fault::unavailable(), B},
    };
    for (int run = 0; const auto& [name, fault, counted] : cases) {
        SCOPED_TRACE(name);
        const QString email = QString("player%1@example.test").arg(run++);
        addPlayer(email);
        endGame({.points = 12});
        server.inject(fault, UPLOAD);
        uploadAsTheResultScreenDoes();
        server.clearFaults();
        ASSERT_EQ(gamesOnServer(email), counted);

        pending().settle(account.id, counted);
        endGame({.points = 7});
        const std::size_t before = uploads();
        uploadAsTheResultScreenDoes();
        EXPECT_EQ(uploads() - before, 1U) << "the next game's upload leaves";
        EXPECT_EQ(heldOnServer(email), (Held{B + 2, 59}));
    }
}

} // namespace
} // namespace fennick::accounts
