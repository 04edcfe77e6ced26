// What the tests of the set-up screens share.
#pragma once

#include "foundation/settings/SettingsKeys.h"
#include "game/GameOptions.h"
#include "support/AppFixture.h"

#include <QFile>

namespace fennick::test {

class SetupFixture : public AppFixture {
protected:
    void reachAndTap(const display::ElementPtr& element) { ASSERT_TRUE(scrollAndTap(element)); }

    /// Forgets every setting that has not been written to the file.
    static void reloadSettings() {
        foundation::SettingsKeys::registerAll({.addRuleOptions = game::GameOptions::addDefaultsToSettings});
        foundation::Settings::restoreFromDevice();
    }

    /// Whether an action rewrites the settings file.
    bool writesSettings(const std::function<void()>& action) {
        const QString path = storage.filePath(foundation::SettingsKeys::SETTINGS_FILE);
        EXPECT_TRUE(QFile::remove(path));
        action();
        const bool written = QFile::exists(path);
        foundation::Settings::storeToDevice();
        return written;
    }
};

} // namespace fennick::test
