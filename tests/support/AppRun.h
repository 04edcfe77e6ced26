// One run of the whole app, from its launch to the end of all its process-wide state. Only what is in the World passes
// from one run to the next, as it does over a restart.
#pragma once

#include "app-state/AppPlayer.h"
#include "app-state/AppState.h"
#include "game/GameOptions.h"
#include "sandbox/Sandbox.h"
#include "support/Fixture.h"
#include "support/gui/Typing.h"
#include "test-server/EmbeddedServer.h"
#include "toolkit/forms/PasswordTextInput.h"

#include <gmock/gmock.h>

namespace fennick::test {

struct World {
    std::shared_ptr<tools::DeviceMemory> memory = std::make_shared<tools::DeviceMemory>();
    test_server::Database database;
};

class AppRun : private tools::Sandbox, public tools::StageDriver {
public:
    /// `beforeStart` may, say, inject faults into the server that the start is to meet.
    explicit AppRun(World& world, const std::function<void(test_server::EmbeddedServer&)>& beforeStart = {})
        : Sandbox(world.memory), StageDriver(clock, {{1024, 640}}), world_(world) {
        server.data().database = world.database;
        if (beforeStart)
            beforeStart(server);
        EXPECT_TRUE(tools::startApp(*this));
    }
    ~AppRun() { world_.database = server.data().database; }

    /// Scrolls to the element and taps it. No time passes.
    void choose(const display::ElementPtr& element) {
        ASSERT_TRUE(scrollAndTap(element)) << texts().join(" | ").toStdString();
    }
    /// Also waits for whatever the tap sets off.
    void click(const QString& text) {
        choose(findText(text));
        wait(1s);
    }
    void clickBackArrow() {
        choose(findId("back"));
        wait(1s);
    }
    void fill(const QStringList& values, int firstField = 0) {
        choose(findAll<toolkit::FormField>().at(firstField));
        overwriteFields(*this, values);
    }

    test_server::EmbeddedServer server;

private:
    World& world_;
};

/// A small game against the computer, from the home screen to the result screen and back.
inline void playAGameAgainstTheComputer(AppRun& app) {
    using tools::AppPlayer;
    game::GameOptions{.numReserveCards = game::GameOptions::MIN_RESERVE_CARDS}.exportToSettings();
    AppPlayer player(app);
    ASSERT_TRUE(player.goToSetUp(AppPlayer::Opponents::COMPUTER) && player.startGame() && player.playToResult())
        << player.problem().toStdString();
    app.pressBack();
    app.wait(1s);
}

} // namespace fennick::test
