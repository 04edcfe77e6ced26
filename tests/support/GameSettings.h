#pragma once

// For tests that start games. The game core itself needs no other set-up.

#include "foundation/settings/SettingsKeys.h"
#include "game/GameOptions.h"
#include "support/Fixture.h"

namespace fennick::test {

/// Like Fixture::loadSettings(), but with the keys of the offline and the online rule options.
inline bool loadGameSettings() {
    foundation::SettingsKeys::registerAll(
        {.addRuleOptions = game::GameOptions::addDefaultsToSettings, .uniqueId = UNIQUE_ID});
    return foundation::Settings::restoreFromDevice();
}

} // namespace fennick::test
