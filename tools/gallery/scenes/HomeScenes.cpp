// The app's start, the home screen in its states, and the small screens that its bar leads to.
#include "app-state/AppState.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"
#include "gallery/Scene.h"
#include "screens/help/Info.h"
#include "screens/help/LegalNotice.h"
#include "screens/settings/Admin.h"
#include "screens/settings/Languages.h"
#include "test-server/EmbeddedServer.h"

namespace fennick::gallery {
namespace {

using foundation::Settings;
using foundation::SettingsKeys;
using test_server::EmbeddedServer;

/// Leaves the settings of a run in which a registered player has finished a game offline.
void storeEarlierRun(EmbeddedServer& server) {
    // Starts the app in different situations and photographs the home screen, then opens the small
    // screens directly. An embedded server stands in for the real one where a scene needs an
    // account or a slow answer. What an earlier run left behind is created twice, as server data
    // here and as stored settings below, and both must agree on e-mail and password for the
    // sign-on to work.
    auto& account = server.data()->addAccount({.email = "robin@example.com", .userName = "Robin"});
    server.data()->seedScore(account, test_server::OFFLINE_APP, {.totalScore = 335});
    server.data()->seedScore(account, test_server::ONLINE_APP, {.totalScore = 70});
    // The settings must be initialized before values are set, and stored before the app starts,
    // which then finds them as if a former run had written them.
    Settings::initialize(SettingsKeys::SETTINGS_FILE);
    server.connectApp();
    Settings::setLanguageCode(foundation::Localization::code());
    Settings::set(SettingsKeys::EMAIL, account.email);
    Settings::set(SettingsKeys::PASSWORD, account.password);
    Settings::set(SettingsKeys::SCORES[0].totalGames, 1);
    Settings::storeToDevice();
}

template <class Screen>
void showScreen(Studio& studio) {
    tools::loadAppState(studio);
    tools::openScreen<Screen>(studio);
    studio.wait(1s);
}

const Scene firstStart("home-first-start", [](Studio& studio) {
    // A local object, so the server runs until the scene ends and is there before the app
    // launches.
    EmbeddedServer server;
    // Slows the answers down so that the stages of the start can be told apart. The pictures
    // follow at once, after 1.5 seconds and after 6.5 seconds.
    server.latency = 900ms;
    tools::launchApp(studio);
    studio.shoot("home-splash");
    studio.wait(1500ms);
    studio.shoot("home-starting");
    studio.wait(5s);
    studio.shoot("home-guest");
});

const Scene offline("home-offline", [](Studio& studio) { tools::startApp(studio); });

const Scene registered("home-registered", [](Studio& studio) {
    EmbeddedServer server;
    storeEarlierRun(server);
    tools::startApp(studio);
    studio.shoot("home-upload-offer");
    studio.tapText(inCapitals(translate("Ok")));
    studio.wait(1s);
    studio.shoot("home-registered");
});

const Scene refused("home-refused", [](Studio& studio) {
    EmbeddedServer server;
    storeEarlierRun(server);
    // Changed only on the server and after the settings were stored, so the app signs on with the
    // old password and is turned down.
    server.data()->findAccount("robin@example.com")->password = "changed elsewhere";
    tools::startApp(studio);
});

// Each instance of the template is an ordinary function that takes the studio, so it can serve as
// the scene itself without a lambda.
const Scene settings("settings", showScreen<screens::Admin>);
const Scene languages("languages", showScreen<screens::Languages>);
const Scene info("info", showScreen<screens::Info>);
const Scene legalNotice("legal-notice", showScreen<screens::LegalNotice>);

} // namespace
} // namespace fennick::gallery
