/*
 * Checks how the app's settings are ordered, stored and applied at a later start. Values are set
 * and stored, the app state is loaded again, and the objects that depend on the settings are asked
 * for their new state. The device id must stay the same throughout, even if the file had none at
 * first.
 */
#include "screens/AppSettings.h"

#include "accounts/PendingOfflineScore.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/XMLFile.h"
#include "support/AppFixture.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/media/CardSoundSet.h"
#include "table/media/CardSupplier.h"

namespace fennick::screens {
namespace {

using foundation::Settings;
using foundation::SettingsKeys;
using namespace table;

using AppSettingsTest = test::AppFixture;

TEST_F(AppSettingsTest, TheRuleOptionsStandBetweenTheLooksAndThePendingScore) {
    const auto& keys = Settings::properties();
    // The positions are part of what is checked: the looks at 7, the twelve rule options at 8 to
    // 19 with an offline one first and an online one last, and the pending score at 20. A setting
    // added before position 20 shifts those behind it.
    ASSERT_EQ(keys.size(), 50U);
    EXPECT_EQ(keys[7].name, "playerLooks");
    EXPECT_TRUE(keys[8].name.endsWith("Offline"));
    EXPECT_TRUE(keys[19].name.endsWith("Online"));
    EXPECT_EQ(keys[20].name, "totalScore2");
    EXPECT_EQ(Settings::get(SettingsKeys::NUM_UNDO_LAST_MOVE), 3U);
}

TEST_F(AppSettingsTest, ALaterStartAppliesWhatWasStoredAndKeepsTheDeviceId) {
    // Read before the settings are stored, to be compared after the second start.
    const QString deviceId = accounts::UniqueId::instance();
    Settings::set(SettingsKeys::MUTE_SOUND, true);
    Settings::set(SettingsKeys::GAMBLING_TABLE_COLOR, GamblingTableColorSet::RED);
    Settings::set(SettingsKeys::FRONT_DESIGN, "1");
    Settings::set(SettingsKeys::SCORES[2].totalScore, 40);
    Settings::storeToDevice();
    wait(1s);
    // Storing alone does not end the first launch; that takes the loading below.
    EXPECT_TRUE(AppSettings::initialLaunch());

    tools::loadAppState(*this);

    EXPECT_FALSE(AppSettings::initialLaunch());
    EXPECT_TRUE(CardSoundSet::mutedSound());
    EXPECT_EQ(GamblingTableColorSet::instance().asVector(),
              GamblingTableColorSet::get(GamblingTableColorSet::RED).asVector());
    EXPECT_EQ(CardSupplier::instance().frontDesign.name, "1");
    EXPECT_TRUE(CardSupplier::instance().loadingComplete());
    // The 40 points were stored for one entry of SCORES, and the total over the entries must come
    // to just that.
    EXPECT_EQ(accounts::PendingOfflineScore::instance().totalPoints(), 40U);
    EXPECT_EQ(accounts::UniqueId::instance(), deviceId);
}

TEST_F(AppSettingsTest, AFileWithoutADeviceIdGetsOneThatLasts) {
    // The file holds one setting and no id, so the import has to create the id itself.
    foundation::XMLFile(SettingsKeys::SETTINGS_FILE).write({.elements = {{"muteSound", {{"value", "true"}}}}});
    AppSettings::createAndImportSettings();
    const QString deviceId = Settings::get(SettingsKeys::UNIQUE_ID);
    wait(1s);

    // A second import reads the file again. The id can be the same only if the first import has
    // also written it, and the setting from the original file must have survived that writing.
    AppSettings::createAndImportSettings();
    EXPECT_EQ(Settings::get(SettingsKeys::UNIQUE_ID), deviceId);
    EXPECT_TRUE(Settings::get(SettingsKeys::MUTE_SOUND));
}

} // namespace
} // namespace fennick::screens
