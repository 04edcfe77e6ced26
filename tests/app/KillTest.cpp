// Kills a process that plays the app against the computer, at chosen moments and at random ones, and starts the app
// again on what it has left. Read from the files, every game that has been saved is then either still to be continued
// or booked, on the device or in an account, once. The random moments differ from run to run, so --gtest_repeat tries
// more of them.

#include "app-state/AppPlayer.h"
#include "app-state/AppState.h"
#include "app/SmallDisk.h"
#include "app/StoredGames.h"
#include "foundation/settings/Settings.h"
#include "game/log/GameLogging.h"
#include "sandbox/Sandbox.h"
#include "support/GameSettings.h"
#include "support/Programs.h"
#include "test-server/EmbeddedServer.h"
#include "test-server/HttpListener.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <gmock/gmock.h>

#include <condition_variable>
#include <csignal>

namespace fennick {
namespace {

using foundation::Settings;
using foundation::SettingsKeys;
using game::GameLogging;
using game::GameOptions;
using test_server::Fault;

constexpr GameOptions OPTIONS{.numPlayers = 3, .numReserveCards = 8, .descendingSequences = true};
constexpr auto UPLOAD = "/userAccounts/updateScore";
/// Of the real time after a save, in milliseconds: it spans several games.
constexpr int MAX_MOMENT = 2000;

/// Where the server waits, until the test lets it go.
class Hold {
public:
    void reached() {
        std::unique_lock lock(mutex_);
        reached_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
    }
    [[nodiscard]] bool isReached() {
        const std::scoped_lock lock(mutex_);
        return reached_;
    }
    /// Lets every wait go on, also those to come.
    void release() {
        const std::scoped_lock lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool reached_ = false;
    bool released_ = false;
};

struct Count {
    /// On the device and in the accounts.
    int booked;
    bool continuable;

    bool operator==(const Count&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Count& count) {
        return out << count.booked << " booked" << (count.continuable ? ", one to continue" : "");
    }
};

class KillTest : public testing::Test {
protected:
    /// The app started anew on the storage, with what the killed process had in its keychain and on its server.
    struct Restart : tools::Sandbox {
        /// What becomes of the upload of the games that wait on the device.
        enum class Upload { ANSWERED, KILLED_ON_ARRIVAL };

        explicit Restart(KillTest& test, Upload upload = Upload::ANSWERED) : Sandbox(test.keychain()), test_(test) {
            processWide<platform::Directories>().storage = test.storage;
            server.data().database = test.database_;
            if (upload == Upload::KILLED_ON_ARRIVAL)
                server.inject(Fault::delay(1h), UPLOAD);
            EXPECT_TRUE(tools::startApp(driver));
            // Games booked on the device while the account was away go to the account now.
            if (!driver.tapText("OK"))
                return;
            if (upload == Upload::ANSWERED)
                driver.wait(10s);
            else
                EXPECT_TRUE(driver.waitUntil([this] { return server.lastRequest(UPLOAD).has_value(); }));
        }
        ~Restart() { test_.database_ = server.data().database; }

        test_server::EmbeddedServer server;
        tools::StageDriver driver{clock, {{800, 480}}};

    private:
        KillTest& test_;
    };

    KillTest() { prepareStorage(); }

    /// The settings with which the program starts.
    void prepareStorage() {
        const tools::Sandbox sandbox;
        processWide<platform::Directories>().storage = storage;
        test::loadGameSettings();
        OPTIONS.exportToSettings();
        Settings::set(SettingsKeys::GAME_SERVER_URL, listener_.url());
        Settings::storeToDevice();
    }
    ~KillTest() override { hold_.release(); }

    /// The games that the files of the storage and the server hold.
    Count count() const {
        const test::StoredGames stored = test::storedGames(storage);
        return {stored.booked + test::offlineGamesIn(database_), stored.continuable};
    }

    void start(QProcess& program, const QStringList& arguments) {
        server_.data().database = database_;
        test::startAutoplay(program, home.path(), QStringList{"computer"} + arguments);
    }

    /// Unless it has ended. Returns the number of games that the program has finished.
    int kill(QProcess& program) {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            EXPECT_TRUE(program.waitForFinished(-1));
        }
        database_ = server_.data().database;
        return static_cast<int>(program.readAllStandardOutput().count("end winner="));
    }

    static void awaitLine(QProcess& program, const QByteArray& line) {
        QByteArray output;
        while (!output.contains(line + '\n')) {
            ASSERT_TRUE(program.waitForReadyRead(-1)) << program.readAllStandardError().toStdString();
            output += program.peek(program.bytesAvailable());
        }
    }

    /// Waits until the program has stopped itself, which it does right after it has said so.
    static void awaitStop(QProcess& program) {
        const QString stat = QString("/proc/%1/stat").arg(program.processId());
        // The state follows the name, which is in parentheses.
        const auto state = [&] { return platform::readFile(stat).value_or("").split(')').last().trimmed().left(1); };
        while (state() != "T")
            ASSERT_FALSE(program.waitForFinished(1)) << program.readAllStandardError().toStdString();
    }

    [[nodiscard]] QByteArray savedGame() const {
        return platform::readFile(storage + '/' + GameLogging::FILE_PATH).value_or("");
    }

    /// With the password of the account whose e-mail the settings file holds.
    std::shared_ptr<tools::DeviceMemory> keychain() const {
        const auto settings = foundation::XmlDocument::parse(
            platform::readFile(storage + '/' + SettingsKeys::SETTINGS_FILE).value_or(""));
        const foundation::XmlElement* email = settings ? settings->find(SettingsKeys::EMAIL.name) : nullptr;
        auto memory = std::make_shared<tools::DeviceMemory>();
        for (const auto& [id, account] : database_.accounts) {
            if (email && account.email == email->attribute("value"))
                memory->keychain[Settings::PASSWORD.name] = account.password;
        }
        return memory;
    }

    /// What the kill has left, after one restart and after a second.
    void expectTwoRestartsKeep(const Count& left) {
        for (int restart = 0; restart < 2; ++restart) {
            { const Restart app(*this); }
            EXPECT_EQ(count(), left) << "restart " << restart;
        }
    }

    /// The continued game is the one that was saved last, and the settings are whole.
    void restartAndContinue() {
        const QString saved = QString::fromUtf8(savedGame());
        Restart app(*this);
        GameOptions options;
        options.determineFromSettings();
        EXPECT_TRUE(options.equalTo(OPTIONS));
        ASSERT_TRUE(saved.isEmpty() || saved.endsWith("</root>"));
        if (!GameLogging::hasLogEntries())
            return;

        tools::AppPlayer player(app.driver);
        ASSERT_TRUE(player.goToSetUp(tools::AppPlayer::Opponents::COMPUTER) && player.startGame() && player.awaitTurn())
            << player.problem().toStdString();
        const QString replayed = GameLogging::instance().toXml().toText().chopped(std::strlen("</root>"));
        EXPECT_FALSE(GameLogging::instance().log().empty());
        EXPECT_TRUE(saved.startsWith(replayed));
    }

    QTemporaryDir home;
    const QString storage = test::storageIn(home.path());
    Hold hold_;
    /// Waits where a fault makes it wait.
    test_server::GameServer server_{{.wait = [this](Milliseconds) { hold_.reached(); }}};

private:
    test_server::HttpListener listener_{server_};
    test_server::Database database_;
};

TEST_F(KillTest, AKillDuringTheAdvertAfterAGameLeavesItBookedOnce) {
    QProcess program;
    start(program, {"--stop-at", "advert"});
    ASSERT_NO_FATAL_FAILURE(awaitLine(program, "stopped at the advert"));
    EXPECT_EQ(kill(program), 0);

    const Count left{.booked = 1, .continuable = false};
    EXPECT_EQ(count(), left);
    expectTwoRestartsKeep(left);
}

TEST_F(KillTest, AGameThatEndsOnAFullDiskOutlivesTheNextGamesSaveAndAKill) {
    QProcess program;
    start(program, {"--games", "2", "--full-disk-at-end", "--stop-at", "advert"});
    ASSERT_NO_FATAL_FAILURE(awaitLine(program, "stopped at the advert"));
    ASSERT_NO_FATAL_FAILURE(awaitStop(program));
    // The booking is only in memory, so the saved game is all that the disk holds of the ended game.
    const QByteArray ended = savedGame();
    ASSERT_EQ(count(), (Count{.booked = 0, .continuable = true}));

    // Space comes back with the next deal. Killed after the next game's first save, or later.
    ::kill(static_cast<pid_t>(program.processId()), SIGCONT);
    while (savedGame() == ended)
        ASSERT_FALSE(program.waitForFinished(1)) << program.readAllStandardError().toStdString();
    EXPECT_GE(kill(program), 1);

    const Count left{.booked = 1, .continuable = true};
    EXPECT_EQ(count(), left);
    expectTwoRestartsKeep(left);
}

TEST_F(KillTest, AGameThatEndsOnAFullDiskIsStoredOnceSpaceComesBackOnTheResultAndOutlivesAKill) {
    test::SmallDisk disk(storage);
    if (!disk.mounted())
        GTEST_SKIP() << disk.refusal().toStdString();
    prepareStorage();
    QProcess program;
    start(program, {"--stop-at", "deal", "--stay-at-result"});
    ASSERT_NO_FATAL_FAILURE(awaitLine(program, "stopped at the deal"));
    ASSERT_NO_FATAL_FAILURE(awaitStop(program));
    // The whole game lives in memory only.
    disk.fill();
    ::kill(static_cast<pid_t>(program.processId()), SIGCONT);
    for (QByteArray output; !output.contains("end winner=");) {
        ASSERT_TRUE(program.waitForReadyRead(-1)) << program.readAllStandardError().toStdString();
        output += program.peek(program.bytesAvailable());
    }
    ASSERT_EQ(count(), (Count{.booked = 0, .continuable = false}));

    // The player stays on the result screen, and the app is ended a few seconds after space has come back.
    disk.makeRoom();
    const auto held = [this] {
        return test::storedGames(storage).booked + test::offlineGamesIn(server_.data().database) > 0;
    };
    const auto end = std::chrono::steady_clock::now() + 3 * GameLogging::STORE_AGAIN_INTERVAL;
    while (!held() && std::chrono::steady_clock::now() < end)
        ASSERT_FALSE(program.waitForFinished(100)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(kill(program), 1);

    const Count left{.booked = 1, .continuable = false};
    EXPECT_EQ(count(), left);
    expectTwoRestartsKeep(left);
}

struct Moment {
    const char* name;
    Fault fault;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

class KillDuringUploadTest : public KillTest, public testing::WithParamInterface<Moment> {};

// The upload stays held up for the rest of the test.
INSTANTIATE_TEST_SUITE_P(Moments, KillDuringUploadTest,
                         testing::Values(Moment{"BeforeTheServerHasTheGame", Fault::stall(0ms)},
                                         Moment{"AfterTheServerHasBookedItBeforeItAnswers", Fault::delay(0ms)}),
                         [](const auto& moment) { return moment.param.name; });

TEST_P(KillDuringUploadTest, LeavesTheGameBookedOnce) {
    server_.inject(GetParam().fault, UPLOAD, 1);
    QProcess program;
    start(program, {});
    while (!hold_.isReached())
        ASSERT_FALSE(program.waitForFinished(1)) << program.readAllStandardError().toStdString();
    EXPECT_EQ(kill(program), 0);
    // Until the account has been asked whether the upload has arrived, the device keeps the game as well.
    EXPECT_FALSE(count().continuable);
    expectTwoRestartsKeep({.booked = 1, .continuable = false});
}

TEST_F(KillTest, AKillDuringTheUploadOfTheGamesLeftOnTheDeviceLeavesThemBookedOnce) {
    // The upload after the game fails, so the game waits on the device for the next start.
    server_.inject(Fault::unavailable(), UPLOAD);
    QProcess program;
    start(program, {});
    ASSERT_TRUE(program.waitForFinished(-1));
    ASSERT_EQ(kill(program), 1) << program.readAllStandardError().toStdString();
    ASSERT_EQ(count(), (Count{.booked = 1, .continuable = false}));

    { const Restart app(*this, Restart::Upload::KILLED_ON_ARRIVAL); }
    expectTwoRestartsKeep({.booked = 1, .continuable = false});
}

TEST_F(KillTest, AtRandomMomentsEveryGameIsContinuableOrBookedOnce) {
    Count before = count();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QByteArray saved = savedGame();
        QProcess program;
        start(program, {"--games", "1000", "--seed", QString::number(round)});
        // Some time after the game, a new one or the one left before, has been saved.
        while (savedGame() == saved)
            ASSERT_FALSE(program.waitForFinished(1)) << program.readAllStandardError().toStdString();
        ASSERT_FALSE(program.waitForFinished(QRandomGenerator::global()->bounded(1, MAX_MOMENT)))
            << program.readAllStandardError().toStdString();
        const int finished = kill(program);
        ASSERT_NO_FATAL_FAILURE(restartAndContinue());

        // A game prints its result after its advert, so a booked game may not have done that yet; then the next
        // has not begun.
        const Count left = count();
        const int booked = left.booked - before.booked;
        EXPECT_THAT(booked, testing::AnyOf(finished, finished + 1)) << left;
        if (booked > finished) {
            EXPECT_FALSE(left.continuable);
        }
        if (finished == 0) {
            EXPECT_EQ(booked + (left.continuable ? 1 : 0), 1) << left;
        }

        before = left;
    }
    EXPECT_FALSE(QDirIterator(storage, {"*.damaged*"}, QDir::Files, QDirIterator::Subdirectories).hasNext());
}

} // namespace
} // namespace fennick
