// Runs the app and plays whole games on it by pointer events. Fails if a game stalls, or if the table ever differs from
// the model. As a monkey, it works the whole app at random instead.

#include "app/Main.h"
#include "autoplay/OnlinePlayer.h"
#include "autoplay/Pace.h"
#include "autoplay/monkey/MonkeyRun.h"
#include "display/navigation/ViewNavigator.h"
#include "foundation/DateTime.h"
#include "game/players/PlayerSet.h"
#include "online/lobby/SessionTable.h"
#include "online/results/OnlineGameOver.h"
#include "platform/Files.h"
#include "platform/core/ProcessWide.h"
#include "sandbox/Headless.h"
#include "sandbox/Sandbox.h"
#include "table/play/Game.h"
#include "toolkit/popups/Warning.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

namespace {

using namespace fennick;
using tools::AppPlayer;

constexpr int EXIT_BAD_ARGUMENTS = 2;
constexpr Milliseconds REAL_TIME_STEP{5};

enum class Mode { COMPUTER, DEVICE, ONLINE_CREATE, ONLINE_JOIN, MONKEY };

struct Arguments {
    Mode mode;
    unsigned games;
    unsigned seed;
    bool portrait;
    unsigned steps;
    bool trace;
    bool stopAtAdvert;
    bool stopAtDeal;
    bool stopAfterUpload;
    bool fullDiskAtEnd;
    bool appTimeouts;
    bool closeLobbyWords;
    bool stayAtResult;
    bool quitWhenTold;
    bool stayWhenTold;
    bool quitWhenSeated;
    /// Empty, "advert" or "upload".
    QString quitAt;
};

std::optional<Arguments> parseArguments() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays Fennick by pointer events, with the storage of $XDG_DATA_HOME if that is set to another folder than the "
        "usual one, and else with an empty storage. A word is the text of a pop-up: each one that the run closes or "
        "ends on is printed as 'told <text>' on standard output. Online, it prints 'play again withdrawn' once a "
        "result screen can no longer play the session again; a game still due then ends the run with exit code 1, as "
        "any failure does, its reason on standard error. Wrong arguments end it with exit code 2.");
    parser.addPositionalArgument(
        "mode", "'computer' plays against the computer, 'device' on one device. 'online-create' opens a session on the "
                "server of the settings, and 'online-join' joins the first one there. 'monkey' works the whole app at "
                "random, with a storage and a failing server of its own.");
    parser.addOptions({
        {{"h", "help"}, "Shows this help."},
        {"games", "The number of games, 1 or more.", "N", "1"},
        {"seed", "Decides the shuffles of offline games, or all that the monkey does; 0 or more.", "N", "0"},
        {"portrait", "Plays on an upright phone instead of a desktop window."},
        {"steps", "The number of the monkey's steps, 1 or more.", "N", "10000"},
        {"trace", "Prints each of the monkey's steps."},
        {"stop-at",
         "'advert' stops the process (SIGSTOP) once a game has ended, while the advert after it runs, and "
         "prints 'stopped at the advert' first. 'deal' stops it once the player can make the first move of a game, "
         "before the game is saved, and prints 'stopped at the deal' first. 'upload', online, stops it once the result "
         "screen's upload has ended, and prints 'stopped after the upload' first. SIGCONT lets it go on. It may be "
         "given more than once.",
         "MOMENT"},
        {"full-disk-at-end", "Makes the disk full for the app's files from the end of each game until the next one "
                             "is dealt."},
        {"stay-at-result", "Stays on the result of the last game against the computer until the process is ended, "
                           "with the app's clock in real time."},
        {"quit-when-told", "On a failure of online play, quits at once as closing the window does, and lets the app "
                           "do what it does at quit, with its clock in real time."},
        {"stay-when-told", "On a failure of online play, and where \"Play again\" is withdrawn with a game still due, "
                           "prints the reason on standard error and keeps the process and the app open, with its "
                           "clock in real time, as a player who reads the word does, until the process is ended."},
        {"quit-when-seated", "Online, quits in the same way as soon as the player sits in a session of the lobby, "
                             "which waits for its players; prints 'seated' first."},
        {"quit-at",
         "Online, quits in the same way at the first such moment: 'advert' while the advert after a game runs, "
         "'upload' once the result screen shows and its upload runs; prints 'quit at the advert' or 'quit at the "
         "upload' first.",
         "MOMENT"},
        {"app-timeouts", "Keeps the app's own time-outs for connecting to the server and for its silence, which are "
                         "otherwise raised to 30 s, as a busy machine may need."},
        {"close-lobby-words", "Online, closes the lobby's word that the game cannot be started and goes on there, as "
                              "a person would, instead of giving up."},
    });
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet("help"))
        parser.showHelp();

    const QStringList modeNames{"computer", "device", "online-create", "online-join", "monkey"};
    const auto mode = modeNames.indexOf(parser.positionalArguments().join(u' '));
    bool seedIsNumber = false;
    const QStringList stopAt = parser.values("stop-at");
    const Arguments arguments{.mode = static_cast<Mode>(mode),
                              .games = parser.value("games").toUInt(),
                              .seed = parser.value("seed").toUInt(&seedIsNumber),
                              .portrait = parser.isSet("portrait"),
                              .steps = parser.value("steps").toUInt(),
                              .trace = parser.isSet("trace"),
                              .stopAtAdvert = stopAt.contains(u"advert"_qs),
                              .stopAtDeal = stopAt.contains(u"deal"_qs),
                              .stopAfterUpload = stopAt.contains(u"upload"_qs),
                              .fullDiskAtEnd = parser.isSet("full-disk-at-end"),
                              .appTimeouts = parser.isSet("app-timeouts"),
                              .closeLobbyWords = parser.isSet("close-lobby-words"),
                              .stayAtResult = parser.isSet("stay-at-result"),
                              .quitWhenTold = parser.isSet("quit-when-told"),
                              .stayWhenTold = parser.isSet("stay-when-told"),
                              .quitWhenSeated = parser.isSet("quit-when-seated"),
                              .quitAt = parser.value("quit-at")};
    const auto isMoment = [](const QString& moment) {
        return moment == u"advert" || moment == u"deal" || moment == u"upload";
    };
    if (parsed && mode >= 0 && arguments.games > 0 && arguments.steps > 0 && seedIsNumber &&
        std::ranges::all_of(stopAt, isMoment) &&
        (arguments.quitAt.isEmpty() || arguments.quitAt == u"advert" || arguments.quitAt == u"upload"))
        return arguments;
    std::cerr << parser.helpText().toStdString();
    return std::nullopt;
}

/// The usual folder holds the user's own game, which is not to be played away.
bool storageIsNamed() {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    return QDir::isAbsolutePath(dataHome) && QDir(dataHome) != QDir(QDir::home().filePath(".local/share"));
}

/// An offline game is shuffled by the time of day.
void chooseShuffle(platform::ManualClock& clock, std::mt19937& random) {
    const auto timeOfDay = random() % static_cast<unsigned>(foundation::DateTime::MILLISECONDS_PER_DAY);
    clock.setCurrentDateTime({QDate::currentDate(), QTime::fromMSecsSinceStartOfDay(static_cast<int>(timeOfDay))});
}

void stopHere(const char* moment) {
    std::cout << "stopped at the " << moment << std::endl;
    std::raise(SIGSTOP);
}

/// Stops once in each pause between the end of a game and its result screen. Returns whether that pause has begun.
bool stopAtAdvert(bool stoppedBefore) {
    const table::Game* game = AppPlayer::game();
    const bool ended = game && game->stopped();
    if (ended && !stoppedBefore)
        stopHere("advert");
    return ended;
}

/// Stops once in each game, when the player can first move. Returns the game view, once it has stopped in it.
std::weak_ptr<const Object> stopAtDeal(const std::weak_ptr<const Object>& stoppedIn) {
    const table::Game* game = AppPlayer::game();
    if (!game || game == stoppedIn.lock().get() || !AppPlayer::myTurn())
        return stoppedIn;
    stopHere("deal");
    return game->weak_from_this();
}

/// Stops once on each online result screen, as soon as its upload has ended. Returns whether that screen is shown.
bool stopAfterUpload(std::weak_ptr<const Object>& stoppedOn) {
    const display::ViewNavigator* navigator = display::ViewNavigator::current();
    const auto* screen = navigator ? navigator->activeViewAs<online::OnlineGameOver>() : nullptr;
    if (screen && !screen->busy() && screen != stoppedOn.lock().get()) {
        stoppedOn = screen->weak_from_this();
        std::cout << "stopped after the upload" << std::endl;
        std::raise(SIGSTOP);
    }
    return screen != nullptr;
}

/// Full from the end of a game, seen by a stock pile that has run empty, until the next game is dealt.
class FullDiskAtEnd final : public platform::FileWriter {
public:
    std::optional<QString> replace(const QString& path, const QByteArray& content) override {
        if (std::ranges::any_of(game::PlayerSet::instance().players(),
                                [](const auto& player) { return player->repository.reserve.empty(); }))
            return "No space left on device";
        return device_->replace(path, content);
    }

private:
    std::unique_ptr<platform::FileWriter> device_ = makeDefault();
};

/// Online, with the number of moves that the players chose.
void printResult(std::optional<int> moves = {}) {
    const auto& players = game::PlayerSet::instance();
    const auto* winner = players.determinePlayerWhoWon();
    const int seat = winner ? winner->order : game::INDEX_OUT_OF_RANGE;
    std::cout << "end winner=" << seat << " points=" << players.determineActualPointsAt(seat, winner);
    if (moves)
        std::cout << " moves=" << *moves;
    std::cout << std::endl;
}

bool playOffline(AppPlayer& player, platform::ManualClock& clock, const Arguments& arguments) {
    using enum AppPlayer::Opponents;
    if (!player.goToSetUp(arguments.mode == Mode::DEVICE ? ON_ONE_DEVICE : COMPUTER))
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

/// Has each of the player's waits stop the process at the chosen moments of each game. Online, the advert comes before
/// the booking.
void stopAtEach(AppPlayer& player, const Arguments& arguments) {
    if (!arguments.stopAtAdvert && !arguments.stopAtDeal && !arguments.stopAfterUpload)
        return;
    player.waitUntil = [wait = player.waitUntil, &arguments, stopped = false, dealt = std::weak_ptr<const Object>(),
                        uploaded = std::weak_ptr<const Object>()](const std::function<bool()>& condition) mutable {
        return wait([&] {
            if (arguments.stopAtAdvert)
                stopped = stopAtAdvert(stopped);
            if (arguments.stopAtDeal)
                dealt = stopAtDeal(dealt);
            if (arguments.stopAfterUpload)
                stopAfterUpload(uploaded);
            return condition();
        });
    };
}

/// Every word of the app that the player closes or ends on, so that a run shows what it was told.
void printWord(const QString& word) {
    std::cout << "told " << word.toStdString() << std::endl;
}

/// Has each of the player's waits close a warning over the table, such as that the game could not be saved, as a
/// player would; the table takes no move while it is open.
void closeWarningsOverTheTable(AppPlayer& player, tools::StageDriver& driver) {
    player.waitUntil = [wait = player.waitUntil, &player, &driver](const std::function<bool()>& condition) {
        return wait([&] {
            const table::Game* game = AppPlayer::game();
            if (game && !game->stopped()) {
                for (const auto& warning : driver.findAll<toolkit::Warning>(&driver.stage().popUpLayer())) {
                    player.told(warning->message());
                    driver.tap(warning->buttonOk());
                }
            }
            return condition();
        });
    };
}

/// Has each of the player's waits end the run once the player sits in a session of the lobby.
void endWhenSeated(AppPlayer& player, tools::StageDriver& driver) {
    player.waitUntil = [wait = player.waitUntil, &driver](const std::function<bool()>& condition) {
        bool seated = false;
        const bool held = wait([&] {
            seated = driver.findId(online::SessionTable::BUTTON_EXIT) != nullptr;
            return seated || condition();
        });
        if (seated)
            std::cout << "seated" << std::endl;
        return held && !seated;
    };
}

/// Lets the app run in real time until the process is ended.
[[noreturn]] void stayInRealTime(tools::StageDriver& driver) {
    for (;;) {
        std::this_thread::sleep_for(REAL_TIME_STEP);
        driver.wait(REAL_TIME_STEP);
    }
}

/// Lets the app's events and clock run in real time until the process is ended. Unlike stayInRealTime(), which only
/// advances the clock, this also serves the app's connections.
[[noreturn]] void stayOpen(tools::StageDriver& driver) {
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&driver] { driver.wait(REAL_TIME_STEP); });
    clock.start(REAL_TIME_STEP);
    QApplication::exec();
    std::_Exit(EXIT_FAILURE);
}

/// Quits as closing the window does. Until the app has done what it does at quit, its clock keeps the real time.
void quitAsTheWindowCloses(tools::StageDriver& driver) {
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&driver] { driver.wait(REAL_TIME_STEP); });
    clock.start(REAL_TIME_STEP);
    QTimer::singleShot(0, &clock, [&driver] { driver.stage().widget().close(); });
    QApplication::exec();
}

/// Whether the online game has reached the moment: the advert after a game, or the result screen while its upload
/// runs.
bool reached(const QString& moment) {
    if (moment == u"advert") {
        const table::Game* game = AppPlayer::game();
        return game && game->stopped();
    }
    const display::ViewNavigator* navigator = display::ViewNavigator::current();
    const auto* screen = navigator ? navigator->activeViewAs<online::OnlineGameOver>() : nullptr;
    return screen && screen->busy();
}

/// Has each of the player's waits quit the app as closing the window does once the moment has come, and end the
/// process when the app has done what it does at quit.
void quitAt(AppPlayer& player, tools::StageDriver& driver, const QString& moment) {
    player.waitUntil = [wait = player.waitUntil, &driver, moment](const std::function<bool()>& condition) {
        return wait([&] {
            if (!reached(moment))
                return condition();
            std::cout << "quit at the " << moment.toStdString() << std::endl;
            quitAsTheWindowCloses(driver);
            std::cerr << std::flush;
            // The run is over, and nothing that the app still holds may run its teardown in the middle of a wait.
            std::_Exit(EXIT_SUCCESS);
        });
    };
}

bool playOnline(tools::OnlinePlayer& player, const Arguments& arguments) {
    if (!(arguments.mode == Mode::ONLINE_CREATE ? player.createSession() : player.joinSession()))
        return false;
    for (unsigned game = 0; game < arguments.games; ++game) {
        if (game > 0 && !player.playAgain())
            return false;
        player.countMoves();
        if (!(game + 1 == arguments.games ? player.playToLastResult() : player.playToResult()))
            return false;
        printResult(player.movesCounted());
    }
    player.readResult();
    return player.leaveSession();
}

void printProblem(const AppPlayer& player) {
    std::cerr << "fennick-autoplay: " << player.problem().toStdString() << std::endl;
}

int exitCodeOf(bool succeeded, const AppPlayer& player) {
    if (succeeded)
        return EXIT_SUCCESS;
    printProblem(player);
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const tools::Headless headless(tools::Headless::UNLESS_A_PLATFORM_IS_NAMED);
    const QApplication application(argc, argv);
    const auto arguments = parseArguments();
    if (!arguments)
        return EXIT_BAD_ARGUMENTS;
    if (arguments->mode == Mode::MONKEY) {
        const tools::MonkeyRun monkey{.seed = arguments->seed, .steps = arguments->steps, .trace = arguments->trace};
        return monkey.run() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    const tools::Sandbox sandbox;
    if (arguments->fullDiskAtEnd)
        replaceService<platform::FileWriter, FullDiskAtEnd>();
    if (storageIsNamed())
        processWide<platform::Directories>().storage = platform::Directories().storage;
    // A guest is known by the millisecond of its first start, which players that are launched together may share.
    sandbox.clock.setCurrentDateTime(QDateTime::currentDateTime().addSecs(-QCoreApplication::applicationPid() % 60));
    tools::StageDriver driver(sandbox.clock, arguments->portrait ? tools::PHONE_PORTRAIT : tools::DESKTOP);
    tools::Pace pace(driver);
    if (arguments->appTimeouts)
        pace.keepAppTimeouts();
    driver.show<app::Main>();

    if (arguments->mode == Mode::ONLINE_CREATE || arguments->mode == Mode::ONLINE_JOIN) {
        tools::OnlinePlayer player(driver, pace);
        player.told = printWord;
        stopAtEach(player, *arguments);
        if (arguments->closeLobbyWords)
            player.closeLobbyWords();
        if (arguments->quitWhenSeated)
            endWhenSeated(player, driver);
        if (!arguments->quitAt.isEmpty())
            quitAt(player, driver, arguments->quitAt);
        const bool played = playOnline(player, *arguments);
        if (!played && arguments->stayWhenTold) {
            printProblem(player);
            stayOpen(driver);
        }
        // Having left the session, the player closes the window, which lets the leaving end; so it does where the
        // next game has been withdrawn, since the result screen may still be leaving the session then.
        if (played || arguments->quitWhenTold || arguments->quitWhenSeated || player.withdrawnWhileDue())
            quitAsTheWindowCloses(driver);
        return exitCodeOf(played, player);
    }
    AppPlayer player(driver);
    player.told = printWord;
    player.waitUntil = [&](const auto& condition) { return pace.waitUntil(condition, AppPlayer::LONGEST_WAIT); };
    stopAtEach(player, *arguments);
    closeWarningsOverTheTable(player, driver);
    const bool played = playOffline(player, sandbox.clock, *arguments);
    if (played && arguments->stayAtResult)
        stayInRealTime(driver);
    return exitCodeOf(played, player);
}
