// One run of the whole app, from its launch to the end of all its process-wide state. Only what is in the World passes
// from one run to the next, as it does over a restart.
#pragma once

#include "app-state/AppState.h"
#include "display/controls/Scroller.h"
#include "driver/Sandbox.h"
#include "platform/Files.h"
#include "platform/ProtectedStorage.h"
#include "support/Fixture.h"
#include "support/gui/Typing.h"
#include "test-server/EmbeddedServer.h"
#include "toolkit/forms/PasswordTextInput.h"

#include <gmock/gmock.h>

namespace fennick::test {

struct World {
    QTemporaryDir storage;
    QHash<QString, QString> keychain;
    test_server::Database database;
};

class AppRun : private tools::Sandbox, public tools::StageDriver {
public:
    explicit AppRun(World& world) : StageDriver(Sandbox::clock, {{1024, 640}}), world_(world) {
        processWide<platform::Directories>().storage = world.storage.path();
        replaceService<platform::ProtectedStorage, Keychain>(world.keychain);
        server.data().database = world.database;
        EXPECT_TRUE(tools::startApp(*this));
    }
    ~AppRun() { world_.database = server.data().database; }

    /// Scrolls to the element and taps it. No time passes.
    void choose(const display::ElementPtr& element) {
        ASSERT_TRUE(element) << texts().join(" | ").toStdString();
        if (auto* scroller = element->ancestor<display::Scroller>())
            scroller->ensureElementIsVisible(*element);
        settle();
        tap(element);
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
    class Keychain final : public platform::ProtectedStorage {
    public:
        explicit Keychain(QHash<QString, QString>& secrets) : secrets_(secrets) {}

    private:
        QString load(const QString& key) override { return secrets_.value(key); }
        void save(const QString& key, const QString& secret) override { secrets_[key] = secret; }

        QHash<QString, QString>& secrets_;
    };

    World& world_;
};

} // namespace fennick::test
