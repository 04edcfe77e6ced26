/*
 * Checks the count stickers for colour and fit, and the emulated cut-out for its place and its
 * conditions of starting. The stickers are shown on the stage and measured there. The cut-out is
 * state shared through static methods of Notch and NotchEmulator, so a test that starts the
 * emulator also has to stop it.
 */
#include "display/stage/Notch.h"
#include "support/gui/StageFixture.h"
#include "toolkit/badges/CounterSticker.h"
#include "toolkit/badges/NotchEmulator.h"
#include "toolkit/shapes/RoundShapes.h"

namespace fennick::toolkit {
namespace {

using display::Notch;
using foundation::BaseColors;

using BadgesTest = test::StageFixture;

TEST_F(BadgesTest, AMultiplicatorTakesItsColorFromItsCountUnlessOneIsGiven) {
    const auto colorOf = [&](int count, std::optional<Rgb> given) {
        show<MultiplicatorCircle>(count, 30, "xsTextBold", std::nullopt, given);
        return pixel({30, 8});
    };
    EXPECT_EQ(colorOf(0, std::nullopt), BaseColors::DARK_RED);
    EXPECT_EQ(colorOf(5, std::nullopt), BaseColors::BLACK);
    EXPECT_EQ(colorOf(0, BaseColors::BLUE), BaseColors::BLUE);
}

TEST_F(BadgesTest, TheSmallestStickerHoldsItsTextAtEveryDensity) {
    for (const double density : {160, 240, 320, 480, 640}) {
        openStage({{800, 480}, density});
        // Asks for far less than the smallest size, and gets 14 dp.
        const auto sticker = show<MultiplicatorCircle>(3, dp(3));
        EXPECT_EQ(sticker->size(), QSizeF(dp(14), dp(14)));
        const double fontSize = sticker->label()->fontSize();
        // Runs from three digits down to one, so that a font reduced for 128 has to return to its
        // first size.
        for (const int count : {128, 12, 3}) {
            sticker->showCount(count);
            settle();
            EXPECT_FALSE(sticker->label()->isTruncated()) << count << " at " << density;
        }
        EXPECT_EQ(sticker->label()->fontSize(), fontSize);
    }
}

TEST_F(BadgesTest, TheEmulatedCutOutFollowsTheTurnOfTheStageUntilItIsStopped) {
    openStage({{480, 800}});
    NotchEmulator::start(40);
    const auto emulator = show<NotchEmulator>();
    EXPECT_EQ(Notch::offsetTop(), 40);
    // Centred across 480 pixels, (480 - 32) / 2 = 224, and within the 40 of the cut-out, (40 - 32)
    // / 2 = 4.
    EXPECT_EQ(emulator->punchhole()->stageBounds(), QRectF(224, 4, 32, 32));

    rotate();
    emulator->resize();
    settle();
    // On the right the hole ends 4 pixels before the edge, 800 - 32 - 4 = 764.
    EXPECT_EQ(emulator->punchhole()->stageBounds(), QRectF(Notch::onTheLeft() ? 4 : 764, 224, 32, 32));

    NotchEmulator::stop();
    EXPECT_FALSE(NotchEmulator::running());
    EXPECT_EQ(Notch::offsetLeft() + Notch::offsetRight(), 0);
}

TEST_F(BadgesTest, TheEmulatorStartsByDefaultOnlyOnWindowsWithoutACutOut) {
    NotchEmulator::startByDefaultIfPossible();
    EXPECT_FALSE(NotchEmulator::running());

    device.osName = "Windows 11";
    for (const auto& [density, size] : {std::pair{160, 25}, {240, 50}, {320, 50}, {480, 100}, {720, 150}}) {
        device.density = density;
        NotchEmulator::startByDefaultIfPossible();
        EXPECT_EQ(Notch::size(), size);
        // A cut-out that is already there prevents the next start, so each density begins without
        // one.
        NotchEmulator::stop();
    }
    device.osName = "Linux";
    // The 30 missing pixels count as a real cut-out, and the emulator then leaves it alone even on
    // Windows.
    Notch::determine({480, 800}, {480, 770});
    device.osName = "Windows 11";
    NotchEmulator::startByDefaultIfPossible();
    EXPECT_FALSE(NotchEmulator::running());
}

} // namespace
} // namespace fennick::toolkit
