/*
 * Renders the pictograms and counts or probes their pixels, so that a missing glyph, a covered
 * text area or a wrong direction shows up as a number. The size and tint tests put a symbol on a
 * stage instead, since density and colour take effect there.
 */
#include "toolkit/symbols/Symbols.h"

#include "foundation/appearance/BaseColors.h"
#include "support/gui/StageFixture.h"

namespace fennick::toolkit {
namespace {

using foundation::BaseColors;

class SymbolsTest : public test::StageFixture {
protected:
    // Pictures are rendered at this size whatever their own, so the coordinates in the tests read
    // as percentages of the picture.
    static constexpr int SIDE = 100;

    static QImage pixelsOf(const display::Picture& picture) { return picture.rendered({SIDE, SIDE}); }

    // Counts the pixels that are more than half opaque. QRect's bottom() and right() still belong
    // to the rectangle, hence <= in both loops; an area of 20 by 25 gives at most 500.
    static int inkIn(const QImage& image, const QRect& area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ink += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
        }
        return ink;
    }
};

TEST_F(SymbolsTest, EveryPictogramIsBlackOnATransparentGroundAndHasItsSize) {
    std::vector<QImage> different;
    for (int i = 0; i < Symbols::COUNT; ++i) {
        SCOPED_TRACE(i);
        const auto symbol = static_cast<Symbol>(i);
        // Relies on the order of the enumerators: whatever stands between these two is expected to
        // be large.
        const bool large = symbol >= Symbols::PLAY_OFFLINE && symbol <= Symbols::PLAY_ON_DEVICE;
        EXPECT_EQ(Symbols::picture(symbol).size(), large ? QSizeF(512, 512) : QSizeF(128, 128));

        const QImage image = pixelsOf(Symbols::picture(symbol));
        // 300 of 10,000 pixels is a low bar that an empty picture still fails.
        EXPECT_GT(inkIn(image, image.rect()), 300);
        EXPECT_EQ(qAlpha(image.pixel(0, SIDE - 1)), 0);
        EXPECT_TRUE(image.allGray());
        // QImage compares by content, so equal pictures of different symbols are kept only once.
        if (std::ranges::find(different, image) == different.end())
            different.push_back(image);
    }
    // Only CIRCLE_CHECK and FLASH_SUCCESS share a picture. A font without its glyphs would give one box for all.
    EXPECT_EQ(different.size(), 70U);
}

TEST_F(SymbolsTest, PicturesThatCarryATextLeaveRoomForIt) {
    const auto ink = [](Symbol symbol, const QRect& area) { return inkIn(pixelsOf(Symbols::picture(symbol)), area); };

    // A text in the picture's own colour needs an opening.
    EXPECT_EQ(ink(Symbols::SEQUENCE_ASCENDING, {20, 22, 60, 56}), 0);
    EXPECT_EQ(ink(Symbols::SEQUENCE_DESCENDING, {20, 22, 60, 56}), 0);
    // The openings have the same size in both pictures but lie at different heights, 63 and 31, so
    // a text has to be placed for each one.
    EXPECT_EQ(ink(Symbols::RANK_OFFLINE, {30, 63, 40, 23}), 0);
    EXPECT_EQ(ink(Symbols::RANK_ONLINE, {30, 31, 40, 23}), 0);
    // A darker text needs a solid ground.
    EXPECT_EQ(ink(Symbols::TROPHY_OFFLINE, {40, 21, 20, 25}), 20 * 25);
    EXPECT_EQ(ink(Symbols::TROPHY_ONLINE, {40, 23, 20, 25}), 20 * 25);
    // A count equal to the area means that no pixel in it is open.
    EXPECT_EQ(ink(Symbols::LANGUAGE, {10, 25, 80, 50}), 80 * 50);
}

// Widths are read in pixels of the stage: the small step gives 24 on the default stage and 72 on
// the phone, whose density is 3.
TEST_F(SymbolsTest, AStepGivesTheSameSizeInDpAtEveryDensity) {
    const auto shownWidth = [&](double scale) {
        const auto image = stage().addElement(Symbols::createAndScale(Symbols::EXIT, scale));
        settle();
        return image->stageBounds().width();
    };
    EXPECT_DOUBLE_EQ(shownWidth(Symbols::SCALE_FACTOR_S), 24);
    EXPECT_DOUBLE_EQ(shownWidth(Symbols::SCALE_FACTOR_XL), 48.064);

    openStage(tools::PHONE_PORTRAIT);
    EXPECT_DOUBLE_EQ(shownWidth(Symbols::SCALE_FACTOR_S), 72);
    // A scale of 0 means the picture's own size, and the density is then left out: 128 and not
    // 384.
    EXPECT_DOUBLE_EQ(shownWidth(0), 128);
}

TEST_F(SymbolsTest, ATintRecoloursOnlyTheShape) {
    stage().setBackgroundColor(BaseColors::WHITE);
    stage().addElement(Symbols::createAndScale(Symbols::PLUS, 0, BaseColors::RED));
    settle();
    // At its own size of 128 the plus has its centre at 64, where the bars cross, while (32, 32)
    // lies in the gap between two arms.
    EXPECT_EQ(pixel({64, 64}), BaseColors::RED);
    EXPECT_EQ(pixel({32, 32}), BaseColors::WHITE);
}

// Each tip lies 17 from the centre, and the point opposite must be transparent, which tells a sign
// from its mirror image. Turned by 45 degrees, the left tip moves to 50 - 17 cos 45 = 38 in both
// directions. The pixels come from source(), so the turn has to be part of the picture itself.
TEST_F(SymbolsTest, TheAngleSignsPointTheirFourWays) {
    const std::pair<ImagePtr, QPoint> tips[] = {{Symbols::smallerThan(), {33, 50}},
                                                {Symbols::greaterThan(), {67, 50}},
                                                {Symbols::logicalAnd(), {50, 33}},
                                                {Symbols::logicalOr(), {50, 67}},
                                                {Symbols::createAndRotate(Symbols::SMALLER_THAN, 0, {}, 45), {38, 38}}};
    for (const auto& [sign, tip] : tips) {
        const QImage image = pixelsOf(sign->source());
        EXPECT_EQ(qAlpha(image.pixel(tip)), 255);
        EXPECT_EQ(qAlpha(image.pixel(QPoint(SIDE, SIDE) - tip)), 0);
    }
}

} // namespace
} // namespace fennick::toolkit
