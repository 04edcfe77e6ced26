/*
 * Sets up one launch of the app on a device chosen by dice, and carries the lasting state from one
 * launch to the next. The constructor copies the server's database and the date out of the World,
 * and the destructor copies them back, while the device's memory is passed as a shared pointer.
 * Services, clock, database and saved game are all prepared before launchApp(), so the app starts
 * on them.
 */
#include "autoplay/monkey/Launch.h"

#include "app-state/AppState.h"
#include "autoplay/monkey/Dice.h"
#include "game/log/GameLogging.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "platform/RandomSource.h"

#include <QWidget>

namespace fennick::tools {

using platform::DeviceFacts;

namespace {

constexpr std::uint32_t RANKED_PLAYERS = 25;
// In dp
constexpr int LEAST_SIDE = 360;
constexpr int PHONE_SIDE = 800;
constexpr int DESKTOP_SIDE = 1600;
constexpr int NOTCH = 30;

// Lets the app draw from the same dice as the monkey, so that one seed repeats both. It keeps only
// a reference, so the dice must outlive it.
class DiceSource final : public platform::RandomSource {
public:
    explicit DiceSource(Dice& dice) : dice_(dice) {}

    double nextFraction() override { return dice_.fraction(); }

private:
    Dice& dice_;
};

Screen anyScreen(Dice& dice) {
    // Repeating 160 is a weight: it comes up in five of seven draws.
    const double density = dice.oneOf({160, 160, 160, 160, 160, 240, 320});
    return {Launch::anyWindowSize(dice, density), density};
}

/// Takes one line out, so that the file is still XML but its moves no longer add up.
void damageSavedGame(Dice& dice) {
    const QString path = platform::resolvePath(platform::Directory::Storage, game::GameLogging::FILE_PATH);
    QByteArrayList lines = platform::readFile(path).value_or("").split('\n');
    // A missing or empty file splits into a single empty line, so nothing is written then.
    if (lines.size() < 2)
        return;
    lines.removeAt(dice.between(0, static_cast<int>(lines.size()) - 1));
    platform::writeFile(path, lines.join('\n'));
}

} // namespace

World::World() {
    // The members have their defaults before this body runs, so now is already set although it is
    // declared after the database.
    database.now = now;
    for (const std::uint32_t app : {test_server::OFFLINE_APP, test_server::ONLINE_APP})
        database.seedRanking(app, RANKED_PLAYERS);
}

// The driver uses the sandbox's clock, so the sandbox must stay declared before it. Changing the
// order of the draws here changes what a given seed plays.
Launch::Launch(World& world, Dice& dice)
    : sandbox(world.memory), driver(sandbox.clock, anyScreen(dice)), world_(world) {
    replaceService<platform::RandomSource, DiceSource>(dice);
    sandbox.clock.setCurrentDateTime(world.now);
    server.data().database = world.database;
    if (dice.chance(0.2))
        damageSavedGame(dice);

    // Only Windows grants an undo without a video, and so shows the offer of one.
    sandbox.device.osName = dice.oneOf({"Linux", "Windows"});
    if (dice.chance(0.25))
        driver.setNotch(dice.oneOf({Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge}), NOTCH);

    driver.stage().widget().setUpdatesEnabled(false);
    launchApp(driver);
}

Launch::~Launch() {
    // The members still exist while this body runs. A launch must end before the next one begins,
    // or that one starts from the older state.
    world_.database = server.data().database;
    world_.now = sandbox.clock.currentDateTime();
}

QSize Launch::anyWindowSize(Dice& dice, double density) {
    const int longest = dice.chance(0.05) ? DESKTOP_SIDE : PHONE_SIDE;
    // Braces fix the order of the two draws, width first; as arguments in parentheses they could
    // come in either order, and a seed would not repeat everywhere.
    const QSize size{dice.between(LEAST_SIDE, longest), dice.between(LEAST_SIDE, longest)};
    return size * (density / DeviceFacts::BASE_DENSITY);
}

} // namespace fennick::tools
