/*
 * Prepares the app's settings and hands their values to the parts that use them.
 * createAndImportSettings() registers the defaults and then restores what the device holds; the
 * methods that pass values on read the result, so it has to run before them. Whether this is a
 * first launch is remembered in process-wide state.
 */
#include "screens/AppSettings.h"

#include "accounts/EmailAddress.h"
#include "accounts/PendingOfflineScore.h"
#include "accounts/PendingOnlineScore.h"
#include "accounts/UndoLastMoveSet.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"
#include "game/GameOptions.h"
#include "game/computer/LevelOfDifficulty.h"
#include "platform/core/ProcessWide.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/looks/PlayerLookSet.h"
#include "table/media/CardSoundSet.h"
#include "table/media/CardSupplier.h"

namespace fennick::screens {

using foundation::Settings;
using foundation::SettingsKeys;
using game::GameOptions;
using game::LevelOfDifficulty;
using namespace table;

namespace {

// False until createAndImportSettings() has run, and again after the process-wide state is reset.
struct Launch {
    bool initial = false;
};

} // namespace

bool AppSettings::empty() {
    // The unique id stands for the whole: without it the settings count as empty, whatever else is
    // set.
    return !Settings::getProperty(SettingsKeys::UNIQUE_ID.name);
}

void AppSettings::createAndImportSettings() {
    // Generated even when a stored id will replace it, since the check after the restore compares
    // against it: still equal means that no id was stored.
    const QString newId = accounts::UniqueId::generate();
    SettingsKeys::registerAll({.gamblingTableColor = GamblingTableColorSet::DEFAULT_COLOR_SET,
                               .levelOfDifficulty = LevelOfDifficulty::EASY_LEVEL,
                               .frontDesign = CardDesign::DEFAULT_FRONT,
                               .backDesign = CardDesign::DEFAULT_BACK,
                               .playerLooks = PlayerLookSet::SPICES,
                               .addRuleOptions = GameOptions::addDefaultsToSettings,
                               .uniqueId = newId,
                               .numUndoLastMove = accounts::UndoLastMoveSet::maxItems()});
    GameOptions::instantiate(true);
    processWide<Launch>().initial = Settings::restoreFromDevice();
    // A file written by hand may lack the id. Unless that is stored now, each start would be another guest's.
    if (!initialLaunch() && Settings::get(SettingsKeys::UNIQUE_ID) == newId)
        Settings::storeToDevice();
}

bool AppSettings::initialLaunch() {
    return processWide<Launch>().initial;
}

void AppSettings::setAppProperties() {
    foundation::Localization::loadLanguageOfSettings();
    CardSoundSet::setMutedSound(Settings::get(SettingsKeys::MUTE_SOUND));
    GamblingTableColorSet::set(static_cast<int>(Settings::get(SettingsKeys::GAMBLING_TABLE_COLOR)));
    PlayerLookSet::activePlayerLooks() = PlayerLookSet::getByInternalName(Settings::get(SettingsKeys::PLAYER_LOOKS));
    accounts::PendingOfflineScore::instantiateAndRestoreFromDevice(GameOptions::MIN_PLAYERS, GameOptions::MAX_PLAYERS);
    accounts::PendingOnlineScore::restoreFromDevice();
    // This is the restored id, or the newly generated one where none was stored.
    accounts::UniqueId::setInstance(Settings::get(SettingsKeys::UNIQUE_ID));
}

// setAppProperties() leaves the level out, so a caller that needs both must call both.
void AppSettings::setLevelOfDifficulty() {
    LevelOfDifficulty::instance().setValueTo(Settings::get(SettingsKeys::LEVEL_OF_DIFFICULTY));
}

void AppSettings::startLoadingCardDesigns() {
    CardSupplier& supplier = CardSupplier::instance();
    supplier.frontDesign = {Settings::get(SettingsKeys::FRONT_DESIGN)};
    supplier.backDesign = {Settings::get(SettingsKeys::BACK_DESIGN)};
    // Comes last, so that the supplier already has both chosen designs when loading begins.
    supplier.startLoading();
}

} // namespace fennick::screens
