// Whole games against the computer, watched through the storage: a game that has been saved is, at every moment and
// after a restart, either still to be continued or booked, on the device or in the account, and never twice.

#include "app-state/AppPlayer.h"
#include "app/SmallDisk.h"
#include "app/StoredGames.h"
#include "display/controls/ToggleSwitch.h"
#include "foundation/settings/SaveFailures.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "platform/Files.h"
#include "screens/results/GameOverVsNonHuman.h"
#include "support/AppRun.h"
#include "table/bars/GameBarItems.h"
#include "table/play/Game.h"
#include "toolkit/buttons/ActionButtons.h"

#include <QCoreApplication>
#include <QTimer>
#include <QtGui/qevent.h>

namespace fennick {
namespace {

using game::GameLogging;
using tools::AppPlayer;

constexpr auto RESULT_NOT_STORED = "The settings could not be saved! The result of the game is not stored yet.";

/// The offline games that the server has booked into the accounts.
int gamesOnServer(test_server::EmbeddedServer& server) {
    return test::offlineGamesIn(server.data().database);
}

/// The games that the storage holds: those booked in the settings file, and the saved game unless it is marked
/// there as booked.
int gamesInStorage() {
    return test::storedGames(processWide<platform::Directories>().storage).games();
}

/// Writes as the device does, unless the disk is full for the file; and looks at the storage after every write.
class WatchedDisk final : public platform::FileWriter {
public:
    std::optional<QString> replace(const QString& path, const QByteArray& content) override {
        if (full && full(path))
            return "No space left on device";
        if (beforeWrite)
            beforeWrite(path);
        const auto failure = device_->replace(path, content);
        if (afterWrite)
            afterWrite(path);
        return failure;
    }

    std::function<bool(const QString& path)> full;
    std::function<void(const QString& path)> beforeWrite;
    std::function<void(const QString& path)> afterWrite;

private:
    std::unique_ptr<platform::FileWriter> device_ = makeDefault();
};

class BookingTest : public testing::Test {
protected:
    /// Small games, with a guest signed on.
    struct Run : test::AppRun {
        explicit Run(test::World& world) : AppRun(world), disk(replaceService<platform::FileWriter, WatchedDisk>()) {
            game::GameOptions{.numReserveCards = game::GameOptions::MIN_RESERVE_CARDS}.exportToSettings();
        }

        /// On the device or in the account.
        int bookedGames() {
            return static_cast<int>(accounts::PendingOfflineScore::instance().totalGames()) + gamesOnServer(server);
        }

        bool atResult() const {
            return display::ViewNavigator::current()->activeViewAs<screens::GameOverVsNonHuman>() != nullptr;
        }

        WatchedDisk& disk;
        AppPlayer player{*this};
    };

    /// The games that the files of the world's storage and its server hold, as a restart finds them.
    static int gamesHeld(test::World& world) {
        return test::storedGames(world.memory->storage.path()).games() + test::offlineGamesIn(world.database);
    }

    static bool gameOver() {
        return std::ranges::any_of(game::PlayerSet::instance().players(),
                                   [](const auto& player) { return player->repository.reserve.empty(); });
    }

    test::World world;
};

TEST_F(BookingTest, AtNoMomentIsAGameNeitherSavedNorBookedNorEverBookedTwice) {
    Run run(world);
    // Nothing is written between the server's answer to an upload and the device's letting go of the game.
    const auto count = [&] { return gamesInStorage() + gamesOnServer(run.server); };
    std::vector<int> counts{count()};
    run.disk.afterWrite = [&](const QString&) {
        if (counts.back() != count())
            counts.push_back(count());
    };

    ASSERT_TRUE(run.player.goToSetUp(AppPlayer::Opponents::COMPUTER) && run.player.startGame() &&
                run.player.playToResult() && run.player.playAgain() && run.player.playToResult())
        << run.player.problem().toStdString();
    // A third game, left and then given up on the set-up screen.
    ASSERT_TRUE(run.player.playAgain() && run.player.awaitTurn()) << run.player.problem().toStdString();
    run.player.play(run.player.nextMove());
    while (!GameLogging::hasLogEntries() && run.player.awaitTurn())
        run.player.play(run.player.nextMove());
    ASSERT_TRUE(run.player.awaitTurn()) << run.player.problem().toStdString();
    run.choose(run.find<table::BackItem>());
    run.wait(1min);
    ASSERT_TRUE(run.player.goToSetUp(AppPlayer::Opponents::COMPUTER)) << run.player.problem().toStdString();
    ASSERT_TRUE(run.showsText("Continue"));
    run.choose(run.findAll<display::ToggleSwitch>().back());
    ASSERT_TRUE(run.showsText("Play now"));
    ASSERT_TRUE(run.player.startGame()) << run.player.problem().toStdString();

    // Each game counts from its first save on, and stays counted.
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(run.bookedGames(), 3);
}

TEST_F(BookingTest, AKillDuringTheAdvertAfterTheGameLeavesItBookedOnce) {
    {
        Run first(world);
        ASSERT_TRUE(first.player.goToSetUp(AppPlayer::Opponents::COMPUTER) && first.player.startGame())
            << first.player.problem().toStdString();
        while (first.player.awaitTurn())
            first.player.play(first.player.nextMove());
        first.wait(1s);
        ASSERT_TRUE(AppPlayer::game() && AppPlayer::game()->stopped() && !first.atResult());
    }
    for (int restart = 0; restart < 2; ++restart) {
        Run next(world);
        EXPECT_EQ(next.bookedGames(), 1);
        EXPECT_FALSE(GameLogging::hasLogEntries());
        EXPECT_TRUE(next.showsText("Start game"));
    }
}

TEST_F(BookingTest, AFullDiskIsToldAndNoFinishedGameIsOfferedAgain) {
    const struct {
        const char* fullFor;
        QStringList warnings;
        bool continuableAfterRestart;
    } disks[] = {
        // The booking is stored and the saved game cannot be emptied, so it goes.
        {"logging/", {"The game could not be saved!"}, false},
        // The booking is not stored, so the saved game stays; after a restart the game is continued from it.
        {"", {RESULT_NOT_STORED}, true},
    };
    for (const auto& [fullFor, warnings, continuableAfterRestart] : disks) {
        SCOPED_TRACE(fullFor);
        test::World device;
        {
            Run run(device);
            run.disk.full = [fullFor](const QString& path) { return gameOver() && path.contains(fullFor); };
            ASSERT_TRUE(run.player.goToSetUp(AppPlayer::Opponents::COMPUTER) && run.player.startGame())
                << run.player.problem().toStdString();
            while (run.player.awaitTurn())
                run.player.play(run.player.nextMove());
            run.wait(1s);
            for (const QString& warning : warnings)
                EXPECT_TRUE(run.showsText(warning)) << warning.toStdString();
            // Closed over the table, or else taken over by the result screen, it is told once.
            ASSERT_TRUE(run.player.reach<toolkit::PlayAgainButton>("Play again")) << run.player.problem().toStdString();
            run.wait(1s);
            if (run.showsText(warnings.first()))
                run.click("OK");

            run.pressBack();
            run.wait(1s);
            EXPECT_TRUE(run.showsText("Start game"));
            EXPECT_FALSE(run.showsText(warnings.first()));
            EXPECT_FALSE(GameLogging::hasLogEntries());
            EXPECT_EQ(run.bookedGames(), 1);
        }
        Run next(device);
        EXPECT_EQ(GameLogging::hasLogEntries(), continuableAfterRestart);
        EXPECT_EQ(next.bookedGames(), continuableAfterRestart ? 0 : 1);
    }
}

TEST_F(BookingTest, WhileTheSettingsCannotHoldAnEndedGameTheNextGameIsNotSavedOverIt) {
    using foundation::SavedFile;
    test::World device;
    {
        Run run(device);
        bool ended = false;
        run.disk.full = [&ended](const QString& path) {
            ended = ended || gameOver();
            return ended && path.contains(foundation::SettingsKeys::SETTINGS_FILE);
        };
        const auto listener = make<Lifetime>();
        std::vector<SavedFile> told;
        foundation::SaveFailures::staticEventDispatcher().addEventListener(
            foundation::SaveFailures::FAILED, listener,
            [&told](const foundation::SaveFailureEvent& event) { told.push_back(event.file); });
        const auto savedGame = [] {
            return platform::readFile(processWide<platform::Directories>().storage + '/' + GameLogging::FILE_PATH);
        };

        ASSERT_TRUE(run.player.goToSetUp(AppPlayer::Opponents::COMPUTER) && run.player.startGame() &&
                    run.player.playToResult() && run.player.playAgain() && run.player.awaitTurn())
            << run.player.problem().toStdString();
        const auto endedGame = savedGame();
        ASSERT_TRUE(endedGame);
        while (AppPlayer::myTurn())
            run.player.play(run.player.nextMove());
        run.wait(1s);
        EXPECT_TRUE(run.showsText("The game could not be saved!"));
        EXPECT_TRUE(savedGame() == endedGame) << "replaced";
        run.click("OK");

        // Left, the game is saved again in vain. The ended game is booked in this run, so it is not offered either.
        ASSERT_TRUE(run.player.awaitTurn()) << run.player.problem().toStdString();
        run.choose(run.find<table::BackItem>());
        run.wait(1min);
        ASSERT_TRUE(run.player.goToSetUp(AppPlayer::Opponents::COMPUTER)) << run.player.problem().toStdString();
        EXPECT_TRUE(run.showsText("Play now"));
        EXPECT_TRUE(savedGame() == endedGame) << "replaced";
        EXPECT_EQ(run.bookedGames(), 1);
        EXPECT_THAT(told, testing::ElementsAre(SavedFile::SETTINGS, SavedFile::GAME));
    }
    // It is continued instead.
    Run next(device);
    EXPECT_EQ(next.bookedGames(), 0);
    EXPECT_TRUE(next.showsText("Continue"));
}

TEST_F(BookingTest, OnADiskThatFillsUpAroundAnUploadEachGameIsHeldOnceAfterARestart) {
    const struct {
        const char* name;
        /// The write of the settings file, from the end of the game on, that finds the disk full. The first holds the
        /// booking.
        int fullAt;
    } cases[] = {
        {"full for the note of the upload", 2},
        {"full for the record once the upload has been answered", 3},
    };
    for (const auto& [name, fullAt] : cases) {
        SCOPED_TRACE(name);
        test::World device;
        test::SmallDisk disk(device.memory->storage.path());
        if (!disk.mounted())
            GTEST_SKIP() << disk.refusal().toStdString();
        {
            Run run(device);
            int writes = 0;
            run.disk.beforeWrite = [&](const QString& path) {
                if (gameOver() && path.endsWith(foundation::SettingsKeys::SETTINGS_FILE) && ++writes == fullAt)
                    disk.fill();
            };
            ASSERT_TRUE(run.player.goToSetUp(AppPlayer::Opponents::COMPUTER) && run.player.startGame() &&
                        run.player.playToResult())
                << run.player.problem().toStdString();
            run.pressBack();
            run.wait(1s);
            disk.makeRoom();
        }
        // The sign-on of the restart settles an upload whose answer the disk could not take.
        { const Run restart(device); }
        EXPECT_EQ(gamesHeld(device), 1);
    }
}

TEST_F(BookingTest, OnADiskThatIsFullForTheCreditAtTheStartTheGamesAreHeldOnceAfterARestart) {
    test::World device;
    test::SmallDisk disk(device.memory->storage.path());
    if (!disk.mounted())
        GTEST_SKIP() << disk.refusal().toStdString();
    constexpr int PLAYED = 2;
    {
        // Nobody is signed on, so the games wait on the device.
        test::AppRun run(device,
                         [](test_server::EmbeddedServer& server) { server.inject(test_server::Fault::refuse()); });
        run.server.clearFaults();
        for (int game = 0; game < PLAYED; ++game)
            ASSERT_NO_FATAL_FAILURE(test::playAGameAgainstTheComputer(run));
    }
    ASSERT_EQ(gamesHeld(device), PLAYED);
    {
        Run run(device);
        disk.fill();
        run.click("OK");
        EXPECT_TRUE(run.showsText("The update of the user account statistics has failed!"));
        run.click("Cancel");
        disk.makeRoom();
    }
    EXPECT_EQ(gamesHeld(device), PLAYED) << "after the run";
    {
        Run run(device);
        EXPECT_EQ(gamesHeld(device), PLAYED) << "after a restart";
        run.click("OK");
    }
    EXPECT_EQ(test::offlineGamesIn(device.database), PLAYED) << "credited at last";
    EXPECT_EQ(gamesHeld(device), PLAYED);
}

TEST_F(BookingTest, AGameThatEndsOnAFullDiskIsStoredAtTheNextChanceAndOutlivesARestart) {
    /// What first follows the space that has come back.
    enum class Chance { LEAVING_THE_RESULT, LEAVING_THE_FOREGROUND, RETRY, POWER_BUTTON };
    const struct {
        const char* name;
        Chance chance;
    } cases[] = {
        {"space back at the result, which is left", Chance::LEAVING_THE_RESULT},
        {"space back at the result, and the app leaves the foreground there", Chance::LEAVING_THE_FOREGROUND},
        {"space back at the result, which the player stays on", Chance::RETRY},
        {"space back at home, and the power button quits", Chance::POWER_BUTTON},
    };
    for (const auto& [name, chance] : cases) {
        SCOPED_TRACE(name);
        test::World device;
        test::SmallDisk disk(device.memory->storage.path());
        if (!disk.mounted())
            GTEST_SKIP() << disk.refusal().toStdString();
        {
            Run run(device);
            ASSERT_TRUE(run.player.goToSetUp(AppPlayer::Opponents::COMPUTER) && run.player.startGame())
                << run.player.problem().toStdString();
            // The whole game lives in memory only.
            disk.fill();
            QStringList told;
            const auto note = [&] {
                for (const QString& text : run.texts()) {
                    if (text.contains("could not be saved") && !told.contains(text))
                        told << text;
                }
            };
            // Over the table and the result screen; the advert between hides what it covers.
            const auto acknowledge = [&] {
                for (run.wait(1s), note(); run.showsText("OK"); run.click("OK"))
                    note();
            };
            while (run.player.awaitTurn()) {
                while (AppPlayer::myTurn())
                    run.player.play(run.player.nextMove());
                acknowledge();
            }
            run.wait(1s);
            note();
            ASSERT_TRUE(run.player.reach<toolkit::PlayAgainButton>("Play again")) << run.player.problem().toStdString();
            acknowledge();
            EXPECT_THAT(told, testing::ElementsAre("The game could not be saved!", RESULT_NOT_STORED));
            if (chance != Chance::POWER_BUTTON)
                disk.makeRoom();
            if (chance == Chance::LEAVING_THE_FOREGROUND) {
                // As Qt tells it when the window loses its activation; a window without a display keeps it.
                QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
                QCoreApplication::sendEvent(qApp, &inactive);
                EXPECT_EQ(gamesInStorage(), 1) << "when the app left the foreground";
            }
            if (chance == Chance::RETRY) {
                run.wait(GameLogging::STORE_AGAIN_INTERVAL);
                EXPECT_EQ(gamesInStorage(), 1) << "while the result was shown";
            }
            run.pressBack();
            run.wait(1s);
            ASSERT_TRUE(run.showsText("Start game"));
            disk.makeRoom();
            if (chance == Chance::POWER_BUTTON) {
                const QObject context;
                QTimer::singleShot(0, &context, [&run] { run.choose(run.findId("exit")); });
                QTimer::singleShot(60s, &context, [] { QCoreApplication::exit(1); });
                EXPECT_EQ(QCoreApplication::exec(), 0);
            }
        }
        EXPECT_EQ(gamesHeld(device), 1) << "after the run";
        { const Run restart(device); }
        EXPECT_EQ(gamesHeld(device), 1) << "after a restart";
    }
}

} // namespace
} // namespace fennick
