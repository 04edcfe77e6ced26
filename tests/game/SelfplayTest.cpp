// Runs fennick-selfplay itself. The figures pin the deal and every decision of the computer.

#include "game/GameFixture.h"
#include "support/Programs.h"

#include <QCryptographicHash>

namespace fennick::game {
namespace {

// Runs the program as a child process in the directory of the test storage and keeps what it
// wrote. Each call of run replaces lines and errors, so a test has to check them before it calls
// run again.
class SelfplayTest : public test::Fixture {
protected:
    int run(const QString& arguments) {
        QProcess process;
        process.setWorkingDirectory(storage.path());
        // The string is cut at each single space, so an argument cannot contain one, and a doubled
        // space would pass an empty argument.
        process.start(test::programPath("fennick-selfplay"), arguments.split(' '));
        const test::Outcome outcome = test::awaitOutcome(process);
        // Skipping empty parts keeps the final line break from adding an empty last line, which
        // would upset the line counts and lines.last().
        lines = QString::fromStdString(outcome.output).split('\n', Qt::SkipEmptyParts);
        errors = QString::fromStdString(outcome.errors);
        return outcome.exitCode;
    }

    QStringList lines;
    QString errors;
};

TEST_F(SelfplayTest, KnownGames) {
    const std::tuple<const char*, int, const char*> games[] = {
        {"--seed 777 --players 2 --stock 20 --level 0", 761, "end winner=1 points=14"},
        {"--seed 777 --players 2 --stock 20 --level 3", 786, "end winner=0 points=17"},
        {"--seed 0 --players 3 --stock 5 --level 2 --descending --joker-on-joker --cards 55", 292,
         "end winner=2 points=11"},
        {"--seed 1150 --players 2 --stock 15 --level 3 --no-king-jokers", 1018, "end winner=1 points=14"},
        {"--seed 5185 --players 2 --stock 25 --level 3 --no-king-jokers", 535, "end winner=-1 points=0"},
        {"--seed 1892656832 --players 4 --stock 30 --level 1 --no-king-jokers", 4688, "end winner=2 points=17"},
    };
    for (const auto& [arguments, numLines, lastLine] : games) {
        SCOPED_TRACE(arguments);
        ASSERT_EQ(run(arguments), 0);
        ASSERT_EQ(lines.size(), numLines);
        EXPECT_EQ(lines.last(), lastLine);
    }
}

// The digest comes from a separate model of the rules. A change to it changes the deal that online games share, or
// how the computer plays.
TEST_F(SelfplayTest, EveryCombinationOfPlayersRulesAndLevelPlaysAsItAlwaysHas) {
    QCryptographicHash digest(QCryptographicHash::Sha1);
    // 192 games: seed % 3 picks the number of players, the low four bits of seed / 3 the rules,
    // and the rest the level. Seed 100 gives 3 players, 27 reserve cards and rules 33, which means
    // descending sequences, 52 cards and level 2.
    for (int seed = 0; seed < 3 * 16 * 4; ++seed) {
        const int rules = seed / 3;
        const GameOptions options{.numPlayers = 2 + seed % 3,
                                  .numReserveCards = 5 + seed % 26,
                                  .descendingSequences = (rules & 1) != 0,
                                  .placingJokerOnTopOfJoker = (rules & 2) != 0,
                                  .kingAsJoker = (rules & 4) != 0,
                                  .numCardsPerHand = (rules & 8) != 0 ? 55 : 52};
        ScreenlessGame::deal(options, seed, static_cast<unsigned>(rules / 16))->playToEnd();
        // All games feed one digest, so a mismatch does not tell which game differs, and the order
        // of games and log entries counts as much as their content.
        for (const auto& step : logging().log()) {
            digest.addData(QString::asprintf("%d %d %d %d %d\n", static_cast<int>(step.type), step.card->id(),
                                             step.playerIndex, step.fromIndex, step.toIndex)
                               .toLatin1());
        }
    }
    EXPECT_EQ(QString(digest.result().toHex()), "21192ca391d89f67cadeea3b0e6c321a7417e42a");
}

TEST_F(SelfplayTest, PrintsAndSavesEveryActivity) {
    const QString game = "--seed 777 --players 2 --stock 20 --level 0 --save ";
    ASSERT_EQ(run(game + GameLogging::FILE_PATH), 0);
    EXPECT_EQ(lines.mid(155, 4).join('|'), "0 12 -1 -1 -1|1 12 0 -1 -1|1 136 0 -1 -1|1 46 0 -1 -1");
    EXPECT_TRUE(ScreenlessGame::resume(1));

    // The first run has left a regular file where this path needs a directory, so saving fails.
    // The program reports that with 1, apart from the 2 for bad arguments.
    EXPECT_EQ(run(game + GameLogging::FILE_PATH + "/in/a/file"), 1);
}

TEST_F(SelfplayTest, RefusesBadArguments) {
    // Complete on its own, so a refusal comes from what is appended. The value 2147483648 is one
    // more than a signed 32-bit integer holds, and --save stands last without its path.
    const QString good = "--seed 1 --players 2 --stock 5 --level 0 ";
    for (const char* bad : {"--seed -1", "--seed 2147483648", "--players 5", "--stock 0", "--stock 1e1", "--level 4",
                            "--cards 0", "--cards 53", "--save", "--unknown", "stray"}) {
        EXPECT_EQ(run(good + bad), 2) << bad;
        EXPECT_TRUE(lines.isEmpty() && !errors.isEmpty()) << bad;
    }
    EXPECT_EQ(run("--players 2 --stock 5 --level 0"), 2);
    EXPECT_TRUE(errors.contains("--seed is missing"));
}

} // namespace
} // namespace fennick::game
