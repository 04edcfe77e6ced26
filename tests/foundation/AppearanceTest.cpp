/*
 * Checks the color arithmetic, the ids, pictures and colors that follow from the chosen product,
 * and the scaling of design pixels. The product and the theme colors are static state: setAppId()
 * chooses, and the determine functions work out the pictures or colors, so they are called again
 * after each choice.
 */
#include "foundation/appearance/AppAppearance.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "support/Fixture.h"

#include <gmock/gmock.h>

namespace fennick::foundation {
namespace {

using AppearanceTest = test::Fixture;

TEST(RGBColorTest, ChannelsStayWithinTheirRange) {
    // The offset is applied to each channel by itself: 0x10 - 0x20 stops at 0, 0x51 becomes 0x31,
    // and nothing is borrowed from a neighbor.
    EXPECT_EQ(RGBColor::changeColorByOffsetOf(0x105100, -32), 0x003100U);
    EXPECT_EQ(RGBColor::changeColorByOffsetOf(0xF010FF, 32), 0xFF30FFU);
    // 0x88 is 136, and 136 * 1.3 = 176.8 is cut to 176 = 0xB0; 240 * 1.3 = 312 stops at 0xFF.
    EXPECT_EQ(RGBColor::changeColorByRatioOf(0x88F000, 1.3), 0xB0FF00U);
    EXPECT_EQ(RGBColor::convertARGBToHex(255, {1, 2, 3}), 0xFF010203U);
    EXPECT_EQ(RGBColor::convertMultipliersToRGB(RGBColor::convertRGBToMultipliers({255, 51, 0})),
              (RGBColor{255, 51, 0}));
}

TEST_F(AppearanceTest, TheProductDecidesIdsAndPictures) {
    // The last id names no product, and changes nothing.
    for (const auto& [appId, onlineId, name] : {std::tuple{1, 1U, "quillo"},
                                                {2, 2U, "fennick"},
                                                {3, 1U, "corvell"},
                                                {4, 4U, "dunmere"},
                                                {9, 4U, "dunmere"}}) {
        // The order of the rows counts: id 9 comes after 4 and must leave its values standing. Ids
        // 1 and 3 share an online id but not a picture.
        AppAppearance::setAppId(appId);
        AppAppearance::determineCoverAndIcon();
        EXPECT_EQ(AppAppearance::onlineId(), onlineId);
        EXPECT_EQ(AppAppearance::offlineId(), onlineId * 10000);
        EXPECT_EQ(AppAppearance::coverPicture(), QString("assets/img/covers/%1.png").arg(name));
    }
    AppAppearance::setAppId(AppAppearance::FENNICK_ID);
    AppAppearance::setPremiumEdition(true);
    AppAppearance::determineCoverAndIcon();
    EXPECT_EQ(AppAppearance::appIcon(), "assets/img/icons/fennick_pe.png");
}

TEST_F(AppearanceTest, ThemeColorsAreAnnouncedWhenTheyChange) {
    QStringList changes;
    BaseColors::staticEventDispatcher().addEventListener(PROPERTY_CHANGE, owner, [&](const PropertyChangeEvent& event) {
        changes << event.property + '=' + QString::number(event.newValue.toUInt(), 16);
    });
    AppAppearance::setAppId(AppAppearance::FENNICK_ID);
    AppAppearance::determineColors();
    // The second call finds the same colors and must add nothing to the list.
    AppAppearance::determineColors();

    // The order of the events is checked too. The menu bar's 0x003100 is the dark color less 32
    // per channel, printed without its leading zeros.
    EXPECT_THAT(changes, testing::ElementsAre("primaryColor=146600", "darkColor=105100", "menuBarColor=3100",
                                              "lightColor=20a000", "paleColor=e8f0e7"));
    EXPECT_EQ(BaseColors::primaryColor(), BaseColors::FENNICK_PRIMARY);
    EXPECT_EQ(FormBorderColors::defaultBorderColor(), BaseColors::GREY);
    EXPECT_EQ(FormBorderColors::errorBorderColor(), BaseColors::RED);
}

TEST_F(AppearanceTest, DesignPixelsScaleWithTheDensityBand) {
    // The upper bound belongs to its band: 200 gives 10, 201 gives 15. A density that is not a
    // number counts as the lowest band, and 680.5 is not cut to 680.
    const std::pair<double, double> bands[] = {{NAN, 10}, {200, 10}, {201, 15}, {280, 15}, {281, 20},
                                               {360, 20}, {361, 25}, {400, 25}, {401, 30}, {520, 30},
                                               {521, 35}, {560, 35}, {561, 40}, {680, 40}, {680.5, 45}};
    for (const auto& [density, pixels] : bands) {
        device.density = density;
        EXPECT_EQ(dp(10), pixels) << density;
    }
    // This factor is not the one behind dp(): a density of 300 doubles design pixels, but gives 1
    // here.
    EXPECT_EQ(DPIGrading::scaleFactorBasedOn(300), 1);
}

} // namespace
} // namespace fennick::foundation
