/*
 * Gets the app ready on the driver's stage by one of two routes. loadAppState() fills the
 * process-wide settings, sounds and level without showing anything, and navigatorOf() then
 * supplies a stack for single screens. launchApp() shows app::Main instead, and startApp() builds
 * on it by waiting for the home screen.
 */
#include "app-state/AppState.h"

#include "accounts/Authentication.h"
#include "app/Main.h"
#include "app/MainInitialization.h"
#include "foundation/settings/SettingsKeys.h"
#include "home/HomeScreen.h"
#include "screens/AppSettings.h"
#include "table/media/CardSoundSet.h"
#include "table/media/SoundLoader.h"

namespace fennick::tools {

using display::ViewNavigator;
using foundation::Settings;
using foundation::SettingsKeys;
using screens::AppSettings;

void loadAppState(StageDriver& driver) {
    app::MainInitialization::initialize();
    AppSettings::createAndImportSettings();
    AppSettings::setAppProperties();
    accounts::Authentication::userAccount().undoLastMoveSet.importFromSettings();
    AppSettings::startLoadingCardDesigns();
    const auto sounds = make<table::SoundLoader>();
    sounds->startLoading();
    // Runs what the loading has made due, so that the flush on the next line comes after it and
    // not before.
    driver.settle();
    table::CardSoundSet::initialize(sounds->flushAllFromCache());
    AppSettings::setLevelOfDifficulty();
}

void launchApp(StageDriver& driver) {
    // Copied before the app is shown, so that an address set beforehand, such as a test server's,
    // outlasts the registering.
    const QString serverUrl = SettingsKeys::gameServerUrl();
    const auto app = driver.show<app::Main>();
    // The first view registers the settings anew, and signs on only on a later turn.
    app->navigator().addEventListener(ViewNavigator::VIEW_CHANGE, app, [serverUrl, &app = *app] {
        app.navigator().removeEventListeners(&app);
        Settings::set(SettingsKeys::GAME_SERVER_URL, serverUrl);
    });
}

bool startApp(StageDriver& driver) {
    launchApp(driver);
    const auto app = driver.find<app::Main>();
    return driver.waitUntil([&] {
        // Asked for anew on each test, because the active view changes during the start. Null
        // means that another view is still active.
        const auto* home = app->navigator().activeViewAs<home::HomeScreen>();
        return home && home->idle() && !app->showsSplash();
    });
}

ViewNavigator& navigatorOf(StageDriver& driver) {
    if (const auto navigator = driver.find<ViewNavigator>())
        return *navigator;
    const auto navigator = driver.show<ViewNavigator>();
    // The empty view lies at the bottom of the stack, so a screen that openScreen() pushes has one
    // to go back to.
    navigator->pushView<display::View>();
    driver.settle();
    return *navigator;
}

} // namespace fennick::tools
