// Starts the whole app, with a game server and with whatever an earlier run is to have left in the settings.
#pragma once

#include "app-state/AppState.h"
#include "foundation/settings/SettingsKeys.h"
#include "home/HomeScreen.h"
#include "support/WithServer.h"
#include "support/gui/StageFixture.h"
#include "toolkit/buttons/BitmapButton.h"

namespace fennick::test {

// A test first stores what an earlier run would have left, then calls start(), then works with the
// views through the helpers below.
class HomeFixture : public WithServer<StageFixture, test_server::Wire::DIRECT> {
protected:
    using Authentication = accounts::Authentication;
    using Fault = test_server::Fault;
    using Settings = foundation::Settings;
    using SettingsKeys = foundation::SettingsKeys;

    HomeFixture() {
        // Settings come first, because connectApp() has to follow any loading of them.
        Settings::initialize(SettingsKeys::SETTINGS_FILE);
        server.connectApp();
    }

    // T is deduced from the key alone, so the value may be anything that converts to it.
    template <class T>
    void store(foundation::SettingsKey<T> key, const std::type_identity_t<T>& value) {
        Settings::set(key, value);
        Settings::storeToDevice();
    }

    test_server::Account& storeCredentialsOf(const test_server::Account& account) {
        store(SettingsKeys::EMAIL, account.email);
        store(SettingsKeys::PASSWORD, account.password);
        return server.data()->addAccount(account);
    }

    // A failed assertion ends only this function, and the calling test goes on.
    void start() { ASSERT_TRUE(tools::startApp(*this)); }

    template <class T>
    T* active() {
        return display::ViewNavigator::current()->activeViewAs<T>();
    }
    // Dereferenced unchecked, like button(): the view or text must be on screen.
    home::HomeScreen& home() { return *active<home::HomeScreen>(); }
    toolkit::BitmapButton& button(const QString& text) { return *findText(text)->ancestor<toolkit::BitmapButton>(); }

    const test_server::Account tom{.email = "tom@example.test", .userName = "tommy"};
};

} // namespace fennick::test
