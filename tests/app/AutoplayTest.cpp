// Runs the program itself, from the launch of the app to the second result.

#include "platform/Files.h"
#include "support/Fixture.h"
#include "support/GameSettings.h"
#include "support/Programs.h"

#include <gmock/gmock.h>

namespace fennick {
namespace {

// Each test starts the autoplay program as a process of its own and judges it by what it prints,
// how it exits and what it leaves on disk. The constructor prepares the settings for three players
// in the storage folder that belongs to the fixture's temporary directory, and run() starts the
// program on that same directory. A failed run comes back as text beginning with "exit", so one
// string comparison covers both outcomes.
struct AutoplayTest : test::Fixture {
    AutoplayTest() {
        processWide<platform::Directories>().storage = test::storageIn(storage.path());
        test::loadGameSettings();
        game::GameOptions{.numPlayers = 3, .numReserveCards = 5}.exportToSettings();
    }

    /// What the program prints, or its exit code and its complaint.
    std::string run(const QStringList& arguments) {
        QProcess program;
        test::startAutoplay(program, storage.path(), arguments);
        const auto [exitCode, output, errors] = test::awaitOutcome(program);
        return exitCode == 0 ? output : "exit " + std::to_string(exitCode) + ": " + errors;
    }
};

// Has to match the whole output, so an extra line or a third result fails too. Winners 0 to 2 fit
// the three players of the settings.
constexpr auto TWO_RESULTS = "(end winner=[0-2] points=[0-9]+\n){2}";

TEST_F(AutoplayTest, PlaysAgainstTheComputerAndTheSameSeedGivesTheSameGames) {
    const std::string results = run({"computer", "--games", "2", "--seed", "7"});
    EXPECT_THAT(results, testing::MatchesRegex(TWO_RESULTS));
    // The layout must not influence the games: only --portrait differs from the first run.
    EXPECT_EQ(run({"computer", "--games", "2", "--seed", "7", "--portrait"}), results);
}

TEST_F(AutoplayTest, PlaysOnOneDevice) {
    EXPECT_THAT(run({"device", "--games", "2"}), testing::MatchesRegex(TWO_RESULTS));
}

TEST_F(AutoplayTest, TheMonkeyBreaksNothingRepeatsItselfAndLeavesTheUsersStorageAlone) {
    const QString settings =
        platform::resolvePath(platform::Directory::Storage, foundation::SettingsKeys::SETTINGS_FILE);
    const auto settingsBefore = platform::readFile(settings);
    const QStringList arguments{"monkey", "--seed", "1", "--steps", "1500", "--trace"};

    const std::string steps = run(arguments);
    ASSERT_THAT(steps, testing::StartsWith("1 Splash: "));
    EXPECT_THAT(steps, testing::HasSubstr("Game: play a move"));
    // Compared as a bool, so that a mismatch does not print both long traces.
    EXPECT_TRUE(run(arguments) == steps);
    EXPECT_EQ(platform::readFile(settings), settingsBefore);
}

TEST_F(AutoplayTest, LeavesTheUsualStorageFolderAlone) {
    const QString usual = storage.filePath(".local/share");
    // An empty XDG_DATA_HOME counts as unset, which makes .local/share under HOME the default;
    // both rounds therefore mean the same folder.
    for (const QString& dataHome : {QString(), usual}) {
        QProcess program;
        program.start("env", {"HOME=" + storage.path(), "XDG_DATA_HOME=" + dataHome,
                              test::programPath("fennick-autoplay"), "online-join"});
        EXPECT_THAT(test::awaitOutcome(program).errors, testing::HasSubstr("Nobody is signed on"));
        EXPECT_FALSE(QFile::exists(test::storageIn(usual)));
    }
}

TEST_F(AutoplayTest, RefusesBadArguments) {
    // The typed first element gives the list its element type; the bare braces after it could not.
    for (const QStringList& arguments : {QStringList{},
                                         {"chess"},
                                         {"device", "--games", "0"},
                                         {"device", "--seed", "x"},
                                         {"computer", "--stop-at", "x"}})
        EXPECT_THAT(run(arguments), testing::StartsWith("exit 2"));
}

} // namespace
} // namespace fennick
