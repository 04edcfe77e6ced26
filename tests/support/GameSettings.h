#pragma once

// For tests that start games. The game core itself needs no other set-up.

#include "foundation/settings/Settings.h"
#include "foundation/settings/SettingsKeys.h"
#include "game/GameOptions.h"
#include "platform/Files.h"
#include "platform/core/ProcessWide.h"
#include "support/Fixture.h"
#include "support/Programs.h"

namespace fennick::test {

/// Like Fixture::loadSettings(), but with the keys of the offline and the online rule options.
inline bool loadGameSettings() {
    foundation::SettingsKeys::registerAll(
        {.addRuleOptions = game::GameOptions::addDefaultsToSettings, .uniqueId = UNIQUE_ID});
    return foundation::Settings::restoreFromDevice();
}

/// Makes the settings of one real online player in its own folder, $XDG_DATA_HOME for its process, and returns that.
inline QString prepareOnlinePlayer(const QString& home, int player, int numPlayers, const QString& serverUrl) {
    using foundation::Settings;
    using foundation::SettingsKeys;
    processWide<platform::Directories>().storage = storageIn(home);
    loadGameSettings();
    Settings::set(SettingsKeys::GAME_SERVER_URL, serverUrl);
    Settings::set(SettingsKeys::UNIQUE_ID, QString::number(player));
    game::GameOptions{.online = true, .numPlayers = numPlayers, .numReserveCards = 5}.exportToSettings();
    return home;
}

} // namespace fennick::test
