// One run of the real app on a made-up device, from its launch until it is cut off. The next launch finds the files,
// the keychain, the server's data and the date as this one has left them. Nothing of it is the user's own.
#pragma once

#include "driver/StageDriver.h"
#include "sandbox/Sandbox.h"
#include "test-server/EmbeddedServer.h"

namespace fennick::tools {

class Dice;

/// What outlasts a launch.
struct World {
    /// The server starts with full rankings.
    World();

    std::shared_ptr<DeviceMemory> memory = std::make_shared<DeviceMemory>();
    test_server::Database database;
    QDateTime now{QDate(2026, 6, 15), QTime(12, 0)};
};

class Launch {
public:
    /// The dice choose the device, now and then damage the saved game, and stand in for the app's own source of chance.
    Launch(World& world, Dice& dice);
    ~Launch();

    /// A size in pixels that the window may have. Most are small, which keeps painting cheap.
    static QSize anyWindowSize(Dice& dice, double density);

    Sandbox sandbox;
    StageDriver driver;
    test_server::EmbeddedServer server;

private:
    World& world_;
};

} // namespace fennick::tools
