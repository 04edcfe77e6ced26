// Kills a process that plays the app, and starts the app on what it has left. The moments differ from run to run, so
// --gtest_repeat tries more of them.

#include "app-state/AppPlayer.h"
#include "app-state/AppState.h"
#include "foundation/settings/XMLFile.h"
#include "game/log/GameLogging.h"
#include "platform/Files.h"
#include "sandbox/Sandbox.h"
#include "support/GameSettings.h"
#include "support/Programs.h"

#include <QDirIterator>
#include <QRandomGenerator>

#include <gmock/gmock.h>

namespace fennick {
namespace {

using game::GameLogging;
using game::GameOptions;

constexpr GameOptions OPTIONS{.numPlayers = 3, .numReserveCards = 8, .descendingSequences = true};

struct KillTest : testing::Test {
    /// The state of a new process on the storage.
    struct Process : tools::Sandbox {
        explicit Process(const KillTest& test) { processWide<platform::Directories>().storage = test.storage; }
    };

    KillTest() {
        const Process process(*this);
        test::loadGameSettings();
        OPTIONS.exportToSettings();
    }

    [[nodiscard]] QByteArray savedGame() const {
        return platform::readFile(storage + '/' + GameLogging::FILE_PATH).value_or("");
    }

    /// Some time after the game has first been saved.
    void playAndKill(int seed) {
        const QByteArray before = savedGame();
        QProcess program;
        test::startAutoplay(program, home.path(), {"computer", "--games", "1000", "--seed", QString::number(seed)});
        while (savedGame() == before)
            ASSERT_FALSE(program.waitForFinished(1)) << program.readAllStandardError().toStdString();
        const int moment = QRandomGenerator::global()->bounded(1, 500);
        ASSERT_FALSE(program.waitForFinished(moment)) << program.readAllStandardError().toStdString();
        program.kill();
        ASSERT_TRUE(program.waitForFinished(-1));
    }

    void startAndContinue() {
        const Process process(*this);
        tools::StageDriver driver(process.clock, {{800, 480}});
        const QString saved = QString::fromUtf8(savedGame());
        ASSERT_TRUE(tools::startApp(driver));
        GameOptions options;
        options.determineFromSettings();
        EXPECT_TRUE(options.equalTo(OPTIONS));
        ASSERT_TRUE(saved.endsWith("</root>"));
        // Between two games there is none to continue.
        if (!GameLogging::hasLogEntries())
            return;

        tools::AppPlayer player(driver);
        ASSERT_TRUE(player.goToSetUp(tools::AppPlayer::Opponents::COMPUTER) && player.startGame() && player.awaitTurn())
            << player.problem().toStdString();
        const QString replayed = GameLogging::instance().toXml().toText().chopped(std::strlen("</root>"));
        EXPECT_FALSE(GameLogging::instance().log().empty());
        EXPECT_TRUE(saved.startsWith(replayed));
    }

    QTemporaryDir home;
    QString storage = test::storageIn(home.path());
};

TEST_F(KillTest, TheSettingsAreWholeAndTheLastSavedGameGoesOn) {
    for (int kill = 0; kill < 3; ++kill) {
        ASSERT_NO_FATAL_FAILURE(playAndKill(kill));
        ASSERT_NO_FATAL_FAILURE(startAndContinue());
    }
    EXPECT_FALSE(QDirIterator(storage, {"*.damaged*"}, QDir::Files, QDirIterator::Subdirectories).hasNext());
}

} // namespace
} // namespace fennick
