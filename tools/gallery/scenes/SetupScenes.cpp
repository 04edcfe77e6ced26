// The start screen of offline games, the rule options, the levels of difficulty and personalization.

#include "accounts/Authentication.h"
#include "app-state/AppState.h"
#include "display/controls/ToggleSwitch.h"
#include "gallery/Scene.h"
#include "game/computer/LevelOfDifficulty.h"
#include "game/log/GameLogging.h"
#include "game/selfplay/ScreenlessGame.h"
#include "screens/personalization/AdminPersonalization.h"
#include "screens/setup/AdminGameOptions.h"
#include "screens/setup/LevelOfDifficultySelection.h"
#include "screens/setup/StartGame.h"

namespace fennick::gallery {

namespace {

using namespace screens;

// The data goes to the screen as its parameter. A std::any keeps the exact type, so the scenes
// pass a plain bool to choose a variant, and leave it empty where they make no choice.
template <class T>
std::shared_ptr<T> open(Studio& studio, std::any data = {}) {
    const auto screen = tools::openScreen<T>(studio, std::move(data));
    studio.wait(1s);
    return screen;
}

// Takes two shots, the second with "-end" added to the subject: "options-offline" and then
// "options-offline-end".
template <class T>
void shootTopAndBottom(Studio& studio, const QString& subject, std::any data = {}) {
    tools::loadAppState(studio);
    const auto screen = open<T>(studio, std::move(data));
    studio.shoot(subject);
    screen->contentContainer().scrollToTheBottom();
    studio.settle();
    studio.shoot(subject + "-end");
}

const Scene startGame("start-game", [](Studio& studio) {
    tools::loadAppState(studio);
    open<StartGame>(studio, false);
});

const Scene startOnDevice("start-game-on-device", [](Studio& studio) {
    tools::loadAppState(studio);
    open<StartGame>(studio, true);
});

const Scene startSaved("start-game-saved", [](Studio& studio) {
    tools::loadAppState(studio);
    // The fixed seed 777 deals the same cards on every run, so that the pictures can be compared.
    game::ScreenlessGame::deal({.numPlayers = 4, .descendingSequences = true, .numCardsPerHand = 55}, 777)
        ->playRounds(2);
    // The export must come before the start screen opens, or there would be no saved game for it
    // to show.
    game::GameLogging::instance().exportGameOptionsAndActivities();
    open<StartGame>(studio, false);
    studio.shoot("start-game-saved");
    // This is the first toggle switch found on the screen; turning it leads to the state of giving
    // the saved game up.
    studio.tap(studio.find<display::ToggleSwitch>());
    studio.wait(1s);
    studio.shoot("start-game-giving-up");
});

const Scene levelSelection("level-selection", [](Studio& studio) {
    tools::loadAppState(studio);
    // Points and level are set before the pop-up is made, so that it starts out with them.
    accounts::Authentication::userAccount().offlineScore.addAt(500);
    game::LevelOfDifficulty::instance().setValueTo(game::LevelOfDifficulty::MODERATE_LEVEL);
    open<StartGame>(studio)->openPopup(make<LevelOfDifficultySelection>());
    studio.wait(1s);
});

const Scene offlineOptions("options-offline", [](Studio& studio) {
    shootTopAndBottom<AdminGameOptions>(studio, "options-offline", false);
});

const Scene onlineOptions("options-online",
                          [](Studio& studio) { shootTopAndBottom<AdminGameOptions>(studio, "options-online", true); });

const Scene personalization("personalization",
                            [](Studio& studio) { shootTopAndBottom<AdminPersonalization>(studio, "personalization"); });

} // namespace

} // namespace fennick::gallery
