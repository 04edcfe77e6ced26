/*
 * Brings the application's settings, account options and sounds into memory for tools that drive a
 * stage, and gives them a navigator to push screens on.
 */
#include "app-state/AppState.h"

#include "accounts/Authentication.h"
#include "app/MainInitialization.h"
#include "screens/AppSettings.h"
#include "table/media/CardSoundSet.h"
#include "table/media/SoundLoader.h"

namespace fennick::tools {

using display::ViewNavigator;
using screens::AppSettings;

void loadAppState(StageDriver& driver) {
    app::MainInitialization::initialize();
    AppSettings::createAndImportSettings();
    AppSettings::setAppProperties();
    accounts::Authentication::userAccount().undoLastMoveSet.importFromSettings();
    AppSettings::startLoadingCardDesigns();
    const auto sounds = make<table::SoundLoader>();
    sounds->startLoading();
    // Loading only starts above; the driver has to settle before the cache is flushed into the
    // sound set.
    driver.settle();
    table::CardSoundSet::initialize(sounds->flushAllFromCache());
    AppSettings::setLevelOfDifficulty();
}

ViewNavigator& navigatorOf(StageDriver& driver) {
    if (const auto navigator = driver.find<ViewNavigator>())
        return *navigator;
    // A new navigator gets a plain view at once, so callers never push onto an empty one.
    const auto navigator = driver.show<ViewNavigator>();
    navigator->pushView<display::View>();
    driver.settle();
    return *navigator;
}

} // namespace fennick::tools
