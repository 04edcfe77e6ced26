// Two real processes play an online game on one server, and one of them is killed, or quits, while the advert after
// the game runs, before its result screen has uploaded anything. Started again on what it has left, the app must bring
// the game into the player's online figures, and only once, also when the account has played elsewhere meanwhile. A
// game kept so on one device may also go up while the account plays on another, whose upload must then stand beside it.

#include "accounts/EmailAddress.h"
#include "app-state/AppState.h"
#include "app/KilledPlayer.h"
#include "app/OnlinePlayers.h"
#include "sandbox/Sandbox.h"
#include "server/RequestBase.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/EmbeddedServer.h"
#include "test-server/HttpListener.h"

#include <gmock/gmock.h>

#include <csignal>
#include <deque>

namespace fennick {
namespace {

constexpr auto UPLOAD = "/userAccounts/updateScore";
constexpr auto GET_SESSION = "/sessions/getSession";
constexpr int POLL_MILLISECONDS = 50;

class OnlineKillTest : public test::KilledPlayerTest {
protected:
    /// The app started anew on the killed player's storage, with what the server held when it was killed.
    struct Restart : tools::Sandbox {
        explicit Restart(OnlineKillTest& test) : test_(test) {
            processWide<platform::Directories>().storage = test::storageIn(test.homeOf(KILLED));
            server.data().database = test.database_;
            EXPECT_TRUE(tools::startApp(driver));
            // Long enough for every request that the start makes to use up its attempts.
            driver.wait(30s);
        }
        ~Restart() {
            test_.database_ = server.data().database;
            std::ranges::copy(server.requests(UPLOAD), std::back_inserter(test_.uploads_));
        }

        test_server::EmbeddedServer server;
        tools::StageDriver driver{clock, {{800, 480}}};

    private:
        OnlineKillTest& test_;
    };

    /// Another device of the killed player's account.
    [[nodiscard]] QString elsewhere() const { return homes_.filePath("elsewhere"); }

    struct Figures {
        /// The killed player's online uploads that the server has received.
        std::size_t uploads;
        /// The online games that the server counts for the killed player.
        std::uint32_t games;

        bool operator==(const Figures&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Figures& figures) {
            return out << figures.uploads << " uploads, " << figures.games << " games";
        }
    };

    [[nodiscard]] Figures killedPlayersFigures() const {
        const auto online = [this](const test_server::Form& upload) {
            return upload.text("email") == killedEmail_ && upload.number("app") == test_server::ONLINE_APP;
        };
        return {.uploads = static_cast<std::size_t>(std::ranges::count_if(uploads_, online)),
                .games = onlineGamesOf(killedEmail_)};
    }

    [[nodiscard]] std::uint32_t onlineGamesOf(const QString& email) const {
        for (const auto& [id, account] : database_.accounts) {
            if (account.email == email)
                return account.score(test_server::ONLINE_APP).number("total_games");
        }
        return 0;
    }

    /// The killed player's online uploads that the server has received so far.
    [[nodiscard]] std::size_t uploadsOfTheKilledPlayer() const {
        return static_cast<std::size_t>(std::ranges::count_if(server_.requests(UPLOAD), [this](const auto& upload) {
            return upload.text("email") == killedEmail_ && upload.number("app") == test_server::ONLINE_APP;
        }));
    }

    /// Plays until the player to be killed has reached the advert after the first game, and kills both. With
    /// `uploadsFirst`, the killed player opens the session, and the other joins it once the server has seen that many
    /// online uploads of the killed player in all.
    void playAndKillOverTheAdvert(std::optional<std::size_t> uploadsFirst = std::nullopt) {
        playAndKillOverTheAdvert(homeOf(KILLED), uploadsFirst);
    }

    /// The same with the killed player's account on the device of that storage.
    void playAndKillOverTheAdvert(const QString& killedHome, std::optional<std::size_t> uploadsFirst) {
        std::deque<QProcess> players(NUM_PLAYERS);
        for (int player : {KILLED, 0}) {
            const bool creates = uploadsFirst ? player == KILLED : player == 0;
            QStringList arguments{creates ? "online-create" : "online-join", "--games", "1"};
            if (player == KILLED)
                arguments << "--stop-at"
                          << "advert";
            while (player == 0 && uploadsFirst && uploadsOfTheKilledPlayer() < *uploadsFirst) {
                ASSERT_FALSE(players[KILLED].waitForFinished(POLL_MILLISECONDS))
                    << players[KILLED].readAllStandardError().toStdString();
            }
            test::startAutoplay(players[player], player == KILLED ? killedHome : homeOf(player), arguments);
        }
        QProcess& killed = players[KILLED];
        for (QByteArray output; !output.contains("stopped at the advert\n");) {
            ASSERT_TRUE(killed.waitForReadyRead(-1)) << killed.readAllStandardError().toStdString();
            output += killed.peek(killed.bytesAvailable());
        }
        for (QProcess& player : players) {
            player.kill();
            ASSERT_TRUE(player.waitForFinished(-1));
        }
        database_ = server_.data().database;
        uploads_ = server_.requests(UPLOAD);
    }

    void prepareElsewhere() {
        const tools::Sandbox sandbox;
        test::prepareOnlinePlayer(elsewhere(), KILLED, NUM_PLAYERS, listener_.url());
    }

    /// The first player and the killed player's account on another device play one game to its end.
    void playElsewhere() {
        prepareElsewhere();
        std::deque<QProcess> players(NUM_PLAYERS);
        test::startAutoplay(players[0], homeOf(0), {"online-create", "--games", "1"});
        test::startAutoplay(players[1], elsewhere(), {"online-join", "--games", "1"});
        for (QProcess& player : players) {
            const test::Outcome outcome = test::awaitOutcome(player);
            ASSERT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;
        }
        database_ = server_.data().database;
        uploads_.clear();
    }

    test_server::Database database_;
    std::vector<test_server::Form> uploads_;
};

TEST_F(OnlineKillTest, AGameKilledOverTheAdvertIsInThePlayersOnlineFiguresOnce) {
    ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert());
    ASSERT_EQ(killedPlayersFigures(), (Figures{.uploads = 0, .games = 0})) << "killed before the upload";

    // The second start finds the game on the server and sends nothing.
    for (int restart = 0; restart < 2; ++restart) {
        { const Restart app(*this); }
        EXPECT_EQ(killedPlayersFigures(), (Figures{.uploads = 1, .games = 1})) << "restart " << restart;
    }
}

// The player quits over the advert after the first of two games. Nothing uploads that game then, but the session
// goes once the other has booked it, so the other, waiting for the next game, sees "Play again" withdrawn; the next
// start of the device that quit brings the game up.
TEST_F(OnlineKillTest, AGameQuitOverTheAdvertWithdrawsPlayAgainFromTheOtherAndIsInBothAccounts) {
    std::deque<QProcess> players(NUM_PLAYERS);
    for (int player : {0, KILLED}) {
        QStringList arguments{player == 0 ? "online-create" : "online-join", "--games", "2", "--app-timeouts"};
        if (player == KILLED)
            arguments << "--quit-at"
                      << "advert";
        test::startAutoplay(players[player], homeOf(player), arguments);
    }
    const test::Words words = test::awaitTheWords(players, 1min);
    std::cout << "From the quit's end to the other's: " << words.span.count() << " ms\n";
    RecordProperty("toldWithinMs", std::to_string(words.span.count()));
    EXPECT_THAT(words.said[0], testing::EndsWith(test::WITHDRAWN_WHILE_DUE));
    EXPECT_THAT(players[KILLED].readAllStandardOutput().toStdString(), testing::HasSubstr("quit at the advert"));
    database_ = server_.data().database;
    EXPECT_TRUE(database_.sessions.empty());
    ASSERT_EQ(killedPlayersFigures().games, 0U) << "nothing uploads the game at the quit";

    { const Restart app(*this); }
    EXPECT_EQ(killedPlayersFigures().games, 1U);
    const tools::Sandbox sandbox;
    accounts::UniqueId::setInstance("0");
    EXPECT_EQ(onlineGamesOf(accounts::EmailAddress::guestEmail()), 1U);
}

struct LostAnswers {
    /// Whether the server acts on the upload whose answers are lost.
    bool acted;
    /// How often the killed player's account then plays elsewhere before the next start.
    std::uint32_t gamesElsewhere;
};

class OnlineKillNoteTest : public OnlineKillTest, public testing::WithParamInterface<LostAnswers> {};

// The start after the first kill sends the game, and no answer of the server reaches the device; in that run the
// account plays a second game, killed over the advert again, and then plays elsewhere. The server's count at the deal
// of the second game tells whether the first upload is there, so the two games are judged apart from the games
// elsewhere.
TEST_P(OnlineKillNoteTest, TwoGamesOfANoteWhoseUploadWasNotAnsweredAreEachHeldOnceWithTheGamesPlayedElsewhere) {
    const auto [acted, gamesElsewhere] = GetParam();
    ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert());
    dealTheQuickSessionAgain();
    server_.inject(acted ? test_server::Fault::dropReply() : test_server::Fault::unavailable(), UPLOAD);
    ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert(1 + server::RequestBase::DEFAULT_MAX_RETRIES));
    server_.clearFaults();
    ASSERT_EQ(killedPlayersFigures().games, acted ? 1U : 0U);
    for (std::uint32_t game = 0; game < gamesElsewhere; ++game) {
        dealTheQuickSessionAgain();
        ASSERT_NO_FATAL_FAILURE(playElsewhere());
    }
    ASSERT_EQ(killedPlayersFigures().games, (acted ? 1 : 0) + gamesElsewhere);

    for (int restart = 0; restart < 2; ++restart) {
        { const Restart app(*this); }
        EXPECT_EQ(killedPlayersFigures().games, 2 + gamesElsewhere) << "restart " << restart;
    }
}

INSTANTIATE_TEST_SUITE_P(Elsewhere, OnlineKillNoteTest,
                         testing::Values(LostAnswers{false, 1}, LostAnswers{false, 2}, LostAnswers{true, 1},
                                         LostAnswers{true, 2}));

TEST_F(OnlineKillTest, AGameKilledOverTheAdvertIsAddedToTheGamesThatTheAccountPlayedElsewhereMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert());
    ASSERT_NO_FATAL_FAILURE(playElsewhere());
    ASSERT_EQ(killedPlayersFigures(), (Figures{.uploads = 0, .games = 1})) << "the game elsewhere";

    for (int restart = 0; restart < 2; ++restart) {
        { const Restart app(*this); }
        EXPECT_EQ(killedPlayersFigures(), (Figures{.uploads = 1, .games = 2})) << "restart " << restart;
    }
}

// One account on two devices. The other device keeps a game, killed over its advert. This device then plays, and its
// upload arrives, but the answer is lost and the session's record cannot be read for a while; meanwhile the other
// device starts and puts its game on top. The record's count, above what the upload sends, shows the upload there:
// it is not sent again, and the account holds both games. The account's figures here are then behind the server's, so
// a second game of the session waits for the next start, which puts it on top of both.
class OnlineKillAboveTest : public OnlineKillTest, public testing::WithParamInterface<int> {};

TEST_P(OnlineKillAboveTest, AnUploadCountedUnderAGamePutOnTopElsewhereIsNotSentAgain) {
    const int gamesHere = GetParam();
    const QString gamesArgument = QString::number(gamesHere);
    prepareElsewhere();
    ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert(elsewhere(), std::nullopt));
    ASSERT_EQ(killedPlayersFigures(), (Figures{.uploads = 0, .games = 0})) << "kept elsewhere";
    dealTheQuickSessionAgain();

    const std::size_t pollsBefore = test::chatPolls(server_);
    const auto games = [this] {
        return server_.data()->findAccount(killedEmail_)->score(test_server::ONLINE_APP).number("total_games");
    };
    std::deque<QProcess> players(NUM_PLAYERS);
    test::startAutoplay(players[0], homeOf(0), {"online-create", "--games", gamesArgument, "--app-timeouts"});
    test::startAutoplay(players[KILLED], homeOf(KILLED), {"online-join", "--games", gamesArgument, "--app-timeouts"});
    QProcess other;
    enum class Step { PLAYING, UPLOADING, ELSEWHERE, READABLE } step = Step::PLAYING;
    const auto ended = [](const QProcess& player) { return player.state() == QProcess::NotRunning; };
    for (std::size_t turn = 0; !std::ranges::all_of(players, ended); ++turn) {
        constexpr int POLL_MILLISECONDS = 5;
        players[turn % players.size()].waitForFinished(POLL_MILLISECONDS);
        if (step == Step::PLAYING && test::allPlaying(server_, NUM_PLAYERS, pollsBefore)) {
            server_.inject(test_server::Fault::unavailable(), GET_SESSION);
            server_.inject(test_server::Fault::dropReply().from(killedEmail_), UPLOAD, 1);
            step = Step::UPLOADING;
        } else if (step == Step::UPLOADING && games() == 1) {
            // The other device sits in the lobby once it has signed on; the session here is full.
            test::startAutoplay(other, elsewhere(), {"online-join", "--games", "1", "--app-timeouts"});
            step = Step::ELSEWHERE;
        } else if (step == Step::ELSEWHERE && games() == 2) {
            other.kill();
            ASSERT_TRUE(other.waitForFinished(-1));
            server_.clearFaults();
            step = Step::READABLE;
        }
    }
    ASSERT_EQ(step, Step::READABLE) << "the other device put its game on top while the record was unread";
    for (QProcess& player : players) {
        const test::Outcome outcome = test::awaitOutcome(player);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;
    }
    database_ = server_.data().database;
    uploads_ = server_.requests(UPLOAD);
    EXPECT_EQ(killedPlayersFigures(), (Figures{.uploads = 2, .games = 2})) << "one upload from each device";

    { const Restart app(*this); }
    EXPECT_EQ(killedPlayersFigures().games, 1U + gamesHere) << "every game held once";
}

INSTANTIATE_TEST_SUITE_P(GamesHere, OnlineKillAboveTest, testing::Values(1, 2));

// One account on two devices; the other device keeps a game, killed over its advert. This device keeps two, whose
// uploads never reach the server, and starts again: the sign-on sends both, and the server takes a while to refuse
// each attempt, long after the lobby's count at the deal, which cannot rule them out while they run. So the third game
// is dealt with the two still in doubt, and while it is played the other device puts its game on top. The result
// screen's count then shows the two missing under that game: this device's figures would replace it, so its three
// games wait for the next start, which puts them on top.
TEST_F(OnlineKillTest, GamesMissingUnderAGameFromElsewhereGoOnTopOfItAtTheNextStart) {
    constexpr auto REFUSED_AFTER = 3s;
    constexpr int ATTEMPTS = 1 + server::RequestBase::DEFAULT_MAX_RETRIES;
    const auto games = [this] {
        return server_.data()->findAccount(killedEmail_)->score(test_server::ONLINE_APP).number("total_games");
    };
    prepareElsewhere();
    ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert(elsewhere(), std::nullopt));
    for (int game = 0; game < 2; ++game) {
        dealTheQuickSessionAgain();
        server_.inject(test_server::Fault::unavailable().from(killedEmail_), UPLOAD);
        ASSERT_NO_FATAL_FAILURE(playAndKillOverTheAdvert());
        server_.clearFaults();
    }
    ASSERT_EQ(games(), 0U) << "every game kept on its device";
    dealTheQuickSessionAgain();

    const std::size_t uploadsBefore = uploadsOfTheKilledPlayer();
    server_.inject(test_server::Fault::unavailable(REFUSED_AFTER).from(killedEmail_), UPLOAD, ATTEMPTS);
    std::deque<QProcess> players(NUM_PLAYERS);
    test::startAutoplay(players[0], homeOf(0), {"online-create", "--games", "1", "--stop-at", "deal"});
    test::startAutoplay(players[KILLED], homeOf(KILLED), {"online-join", "--games", "1"});
    for (QByteArray output; !output.contains("stopped at the deal\n");) {
        constexpr int WAIT_MILLISECONDS = 60'000;
        ASSERT_TRUE(players[0].waitForReadyRead(WAIT_MILLISECONDS)) << players[0].readAllStandardError().toStdString();
        output += players[0].peek(players[0].bytesAvailable());
    }
    // The creator waits at the deal until the sign-on's upload has given up and the other device has put its game on
    // top.
    while (uploadsOfTheKilledPlayer() < uploadsBefore + ATTEMPTS)
        ASSERT_FALSE(players[KILLED].waitForFinished(POLL_MILLISECONDS)) << "this device has ended";
    ASSERT_FALSE(players[KILLED].waitForFinished(static_cast<int>((REFUSED_AFTER + 1s).count())));
    ASSERT_EQ(games(), 0U);
    QProcess other;
    test::startAutoplay(other, elsewhere(), {"online-join", "--games", "1"});
    while (games() == 0)
        ASSERT_FALSE(other.waitForFinished(POLL_MILLISECONDS)) << other.readAllStandardError().toStdString();
    other.kill();
    ASSERT_TRUE(other.waitForFinished(-1));
    ::kill(static_cast<pid_t>(players[0].processId()), SIGCONT);

    for (QProcess& player : players) {
        const test::Outcome outcome = test::awaitOutcome(player);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;
    }
    database_ = server_.data().database;
    EXPECT_EQ(killedPlayersFigures().games, 1U) << "the game from elsewhere, and nothing that replaces it";
    EXPECT_EQ(uploadsOfTheKilledPlayer(), uploadsBefore + ATTEMPTS + 1) << "the sign-on's, and the other device's";

    { const Restart app(*this); }
    EXPECT_EQ(killedPlayersFigures().games, 4U) << "every game held once";
}

} // namespace
} // namespace fennick
