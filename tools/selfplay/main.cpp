// Plays one game with the computer on every seat, and prints each card that moves.

#include "foundation/settings/XMLFile.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "game/selfplay/ScreenlessGame.h"
#include "platform/core/ProcessWide.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdlib>
#include <iostream>
#include <limits>

namespace {

using namespace fennick;
using namespace fennick::game;

// Differs from the usual EXIT_FAILURE, so that a script can tell wrong arguments from a failed
// output.
constexpr int EXIT_BAD_ARGUMENTS = 2;

/// The command line. After construction, `error` holds the first thing that is wrong with it.
class Arguments {
public:
    // Reads on after a mistake, since require() keeps only the first complaint; main checks
    // `error` before it uses anything else. With no arguments at all, the result is "--seed is
    // missing."
    explicit Arguments(const QStringList& arguments) {
        declareOptions();
        // parse() leaves the reaction to the caller, where process() would print the error and
        // exit by itself. showHelp() does end the program, so nothing below runs after it.
        if (!parser_.parse(arguments))
            error = parser_.errorText();
        else if (parser_.isSet("help"))
            parser_.showHelp();
        // The message is put together even when there is nothing to complain about, hence
        // value(0), which gives an empty string for an empty list.
        require(parser_.positionalArguments().isEmpty(),
                u"Unexpected argument '%1'."_qs.arg(parser_.positionalArguments().value(0)));

        seed = number("seed", 0, std::numeric_limits<int>::max());
        options.numPlayers = number("players", GameOptions::MIN_PLAYERS, GameOptions::MAX_PLAYERS);
        options.numReserveCards = number("stock", GameOptions::MIN_RESERVE_CARDS, GameOptions::MAX_RESERVE_CARDS);
        level = static_cast<unsigned>(number("level", LevelOfDifficulty::EASY_LEVEL, LevelOfDifficulty::HARD_LEVEL));
        options.descendingSequences = parser_.isSet("descending");
        options.placingJokerOnTopOfJoker = parser_.isSet("joker-on-joker");
        options.kingAsJoker = !parser_.isSet("no-king-jokers");
        options.numCardsPerHand = parser_.value("cards").toInt();
        // Text that is no number turns into 0, which has its own test here: "--cards abc" ends in
        // this complaint.
        require(options.numCardsPerHand != 0 && options.valid(), "--cards must be 52 or 55.");
        savePath = parser_.value("save");
        // An empty path means "do not save" to main, so an empty name after --save must be refused
        // here or it would be ignored.
        require(!parser_.isSet("save") || !savePath.isEmpty(), "--save needs a file name.");
    }

    GameOptions options;
    int seed = 0;
    unsigned level = 0;
    QString savePath;
    QString error;

private:
    void declareOptions() {
        parser_.setApplicationDescription("Plays a game of Fennick with the computer on every seat. Prints one line "
                                          "for each card that moves: type, card, player, from, to.");
        parser_.addOptions({
            {{"h", "help"}, "Shows this help."},
            {"seed", "The seed of the shuffle, 0 or more.", "N"},
            {"players", "2 to 4 players.", "P"},
            {"stock", "5 to 30 cards in each stock pile.", "S"},
            {"level", "The level of difficulty, 0 to 3.", "L"},
            {"descending", "Builds two of the four piles downward."},
            {"joker-on-joker", "Allows a joker on a joker."},
            {"no-king-jokers", "Plays kings as kings."},
            {"cards", "The cards of a pack: 52 (the default) or 55.", "C", "52"},
            {"save", "Also writes the game's log as a saved game.", "FILE"},
        });
    }

    void require(bool condition, const QString& complaint) {
        if (!condition && error.isEmpty())
            error = complaint;
    }

    // A missing option fails twice, as its empty value is no number either, but only "is missing"
    // is kept. A value out of range is still returned: "--players 5" yields 5 and sets the error.
    int number(const QString& name, int least, int most) {
        require(parser_.isSet(name), u"--%1 is missing."_qs.arg(name));
        bool isNumber = false;
        const int value = parser_.value(name).toInt(&isNumber);
        require(isNumber && value >= least && value <= most,
                u"--%1 must be a whole number from %2 to %3."_qs.arg(name).arg(least).arg(most));
        return value;
    }

    QCommandLineParser parser_;
};

// Needs the log and the players of the finished game, so it must run before the reset in main.
// Without a winner the seat is printed as INDEX_OUT_OF_RANGE.
void printGame() {
    for (const auto& activity : GameLogging::instance().log()) {
        std::cout << static_cast<int>(activity.type) << ' ' << activity.card->id() << ' ' << activity.playerIndex << ' '
                  << activity.fromIndex << ' ' << activity.toIndex << '\n';
    }
    const auto& players = PlayerSet::instance();
    const auto* winner = players.determinePlayerWhoWon();
    const int seat = winner ? winner->order : INDEX_OUT_OF_RANGE;
    std::cout << "end winner=" << seat << " points=" << players.determineActualPointsAt(seat, winner) << '\n';
}

bool saveGame(const QString& path) {
    return foundation::XMLFile(QFileInfo(path).absoluteFilePath()).write(GameLogging::instance().toXml());
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before arguments() is asked for the command line.
    const QCoreApplication application(argc, argv);
    const Arguments arguments(QCoreApplication::arguments());
    if (!arguments.error.isEmpty()) {
        std::cerr << "fennick-selfplay: " << arguments.error.toStdString() << " Try --help.\n";
        return EXIT_BAD_ARGUMENTS;
    }

    ScreenlessGame::deal(arguments.options, arguments.seed, arguments.level)->playToEnd();
    printGame();
    const bool saved = arguments.savePath.isEmpty() || saveGame(arguments.savePath);
    // Comes after printing and saving, which both read the game's log, and while the application
    // object still exists.
    platform::resetProcessWideState();
    // Output may sit in a buffer until the flush, so a full disk or a closed pipe may show up only
    // here.
    return saved && std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
