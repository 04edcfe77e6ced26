// Runs the program itself, from the launch of the app to the second result.

#include "platform/Files.h"
#include "platform/core/ProcessWide.h"
#include "support/Fixture.h"
#include "support/GameSettings.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

namespace fennick {
namespace {

struct AutoplayTest : test::Fixture {
    AutoplayTest() {
        processWide<platform::Directories>().storage = storage.filePath("fennick");
        test::loadGameSettings();
        game::GameOptions{.numPlayers = 3, .numReserveCards = 5}.exportToSettings();
    }

    /// What the program prints, or its exit code and its complaint.
    std::string run(const QStringList& arguments) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", storage.path());
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + "/fennick-autoplay", arguments);
        if (program.waitForFinished(-1) && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0)
            return program.readAllStandardOutput().toStdString();
        return "exit " + std::to_string(program.exitCode()) + ": " + program.readAllStandardError().toStdString();
    }
};

constexpr auto TWO_RESULTS = "(end winner=[0-2] points=[0-9]+\n){2}";

TEST_F(AutoplayTest, PlaysAgainstTheComputerAndTheSameSeedGivesTheSameGames) {
    const std::string results = run({"computer", "--games", "2", "--seed", "7"});
    EXPECT_THAT(results, testing::MatchesRegex(TWO_RESULTS));
    EXPECT_EQ(run({"computer", "--games", "2", "--seed", "7", "--portrait"}), results);
}

TEST_F(AutoplayTest, PlaysOnOneDevice) {
    EXPECT_THAT(run({"device", "--games", "2"}), testing::MatchesRegex(TWO_RESULTS));
}

TEST_F(AutoplayTest, TheMonkeyBreaksNothingRepeatsItselfAndLeavesTheUsersStorageAlone) {
    const QString settings = storage.filePath("fennick/") + foundation::SettingsKeys::SETTINGS_FILE;
    const auto settingsBefore = platform::readFile(settings);
    const QStringList arguments{"monkey", "--seed", "1", "--steps", "1500", "--trace"};

    const std::string steps = run(arguments);
    ASSERT_THAT(steps, testing::StartsWith("1 Splash: "));
    EXPECT_THAT(steps, testing::HasSubstr("Game: play a move"));
    EXPECT_TRUE(run(arguments) == steps);
    EXPECT_EQ(platform::readFile(settings), settingsBefore);
}

TEST_F(AutoplayTest, RefusesBadArguments) {
    for (const QStringList& arguments :
         {QStringList{}, {"chess"}, {"device", "--games", "0"}, {"device", "--seed", "x"}})
        EXPECT_THAT(run(arguments), testing::StartsWith("exit 2"));
}

} // namespace
} // namespace fennick
