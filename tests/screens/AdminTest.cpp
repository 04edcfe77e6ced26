/*
 * Walks through the settings menu by tapping its rows and checks the screens behind them, the data
 * they are given, and the preview of the difficulty.
 */
#include "screens/settings/Admin.h"

#include "screens/personalization/AdminPersonalization.h"
#include "screens/setup/AdminGameOptions.h"
#include "support/AppFixture.h"

namespace fennick::screens {
namespace {

using AdminTest = test::AppFixture;

TEST_F(AdminTest, TheRowsLeadToTheirScreens) {
    open<Admin>();
    for (const bool online : {false, true}) {
        tapText(online ? "Options - Online game" : "Options - Offline game");
        ASSERT_TRUE(active<AdminGameOptions>());
        // Both rows open the same screen; the bool handed over tells online from offline.
        EXPECT_EQ(*active<AdminGameOptions>()->dataAs<bool>(), online);
        pressBack();
    }
    tapText("Personalization");
    EXPECT_TRUE(active<AdminPersonalization>());
}

TEST_F(AdminTest, OnlyASavedLevelChangesThePreview) {
    open<Admin>();
    // "Cancel" comes first, while the preview still says "Easy", so a choice that took effect too
    // early would show.
    for (const auto& [answer, preview] : {std::pair{"Cancel", "Easy"}, {"Save", "Advanced"}}) {
        tapText("Level of difficulty");
        tapText("Advanced");
        tapText(answer);
        wait(1s);
        EXPECT_TRUE(showsText(preview)) << answer;
    }
    tapText("Level of difficulty");
    pressBack();
    wait(1s);
    // One back key closes the dialog together with the menu beneath it.
    EXPECT_FALSE(active<Admin>());
    EXPECT_FALSE(showsText("Save"));
}

} // namespace
} // namespace fennick::screens
