// What the tests of the set-up screens share.
#pragma once

#include "display/controls/Scroller.h"
#include "foundation/settings/SettingsKeys.h"
#include "game/GameOptions.h"
#include "support/AppFixture.h"

#include <QFile>

namespace fennick::test {

class SetupFixture : public AppFixture {
protected:
    /// Scrolls to the element first, as a player would.
    void reachAndTap(const display::ElementPtr& element) {
        ASSERT_TRUE(element);
        reach(*element);
        tap(element);
    }

    void reach(const display::Element& element) {
        if (auto* scroller = element.ancestor<display::Scroller>())
            scroller->ensureElementIsVisible(element);
        settle();
    }

    void tapBack() {
        wait(400ms); // or it would count as the second half of a double tap
        tap(findId("back"));
    }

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
