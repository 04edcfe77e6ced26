// Runs the app and plays whole games on it by pointer events, with the settings and the saved game of its storage
// folder. Fails if a game stalls, or if the table ever differs from the model.

#include "app/Main.h"
#include "autoplay/app/AppPlayer.h"
#include "autoplay/app/Pace.h"
#include "driver/Sandbox.h"
#include "foundation/DateTime.h"
#include "game/players/PlayerSet.h"
#include "platform/Files.h"
#include "platform/core/ProcessWide.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdlib>
#include <iostream>
#include <random>

namespace {

using namespace fennick;
using tools::AppPlayer;

constexpr int EXIT_BAD_ARGUMENTS = 2;

struct Arguments {
    AppPlayer::Opponents opponents;
    unsigned games;
    unsigned seed;
    bool portrait;
};

std::optional<Arguments> parseArguments() {
    QCommandLineParser parser;
    parser.setApplicationDescription("Plays Fennick by pointer events, with the storage of $XDG_DATA_HOME.");
    parser.addPositionalArgument("mode", "'computer' plays against the computer, 'device' on one device.");
    parser.addOptions({
        {{"h", "help"}, "Shows this help."},
        {"games", "The number of games, 1 or more.", "N", "1"},
        {"seed", "Decides the shuffles, 0 or more.", "N", "0"},
        {"portrait", "Plays on an upright phone instead of a desktop window."},
    });
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet("help"))
        parser.showHelp();

    const QString mode = parser.positionalArguments().join(u' ');
    bool seedIsNumber = false;
    const Arguments arguments{.opponents = mode == u"device" ? AppPlayer::Opponents::ON_ONE_DEVICE
                                                             : AppPlayer::Opponents::COMPUTER,
                              .games = parser.value("games").toUInt(),
                              .seed = parser.value("seed").toUInt(&seedIsNumber),
                              .portrait = parser.isSet("portrait")};
    if (parsed && (mode == u"computer" || mode == u"device") && arguments.games > 0 && seedIsNumber)
        return arguments;
    std::cerr << parser.helpText().toStdString();
    return std::nullopt;
}

/// An offline game is shuffled by the time of day.
void chooseShuffle(platform::ManualClock& clock, std::mt19937& random) {
    const auto timeOfDay = random() % static_cast<unsigned>(foundation::DateTime::MILLISECONDS_PER_DAY);
    clock.setCurrentDateTime({QDate::currentDate(), QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay))});
}

void printResult() {
    const auto& players = game::PlayerSet::instance();
    const auto* winner = players.determinePlayerWhoWon();
    const int seat = winner ? winner->order : game::INDEX_OUT_OF_RANGE;
    std::cout << "end winner=" << seat << " points=" << players.determineActualPointsAt(seat, winner) << std::endl;
}

bool playGames(AppPlayer& player, platform::ManualClock& clock, const Arguments& arguments) {
    if (!player.goToSetUp(arguments.opponents))
        return false;
    std::mt19937 random(arguments.seed);
    for (unsigned game = 0; game < arguments.games; ++game) {
        chooseShuffle(clock, random);
        if (!(game == 0 ? player.startGame() : player.playAgain()) || !player.playToResult())
            return false;
        printResult();
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const auto arguments = parseArguments();
    if (!arguments)
        return EXIT_BAD_ARGUMENTS;

    const tools::Sandbox sandbox;
    processWide<platform::Directories>().storage = platform::Directories().storage;
    sandbox.clock.setCurrentDateTime(QDateTime::currentDateTime());
    tools::StageDriver driver(sandbox.clock, arguments->portrait ? tools::PHONE_PORTRAIT : tools::DESKTOP);
    tools::Pace pace(driver);
    AppPlayer player(driver);
    player.waitUntil = [&](const auto& condition) { return pace.waitUntil(condition, AppPlayer::LONGEST_WAIT); };

    driver.show<app::Main>();
    if (playGames(player, sandbox.clock, *arguments))
        return EXIT_SUCCESS;
    std::cerr << "fennick-autoplay: " << player.problem().toStdString() << '\n';
    return EXIT_FAILURE;
}
