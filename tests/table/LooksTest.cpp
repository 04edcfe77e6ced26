/*
 * Checks the colours and shapes behind the table: the player looks, the cloth, the seat symbols,
 * the busy ring and the ranks on jokers. Values are read straight from the look sets, or sampled
 * as pixels after an element has been put on the stage. The cloth colour and the front design are
 * global choices, which a test sets before it asks for what depends on them.
 */
#include "display/elements/Image.h"
#include "display/elements/Shapes.h"
#include "support/gui/StageFixture.h"
#include "table/looks/FontReplacement.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "table/media/CardSupplier.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {
namespace {

using display::SolidColor;
using foundation::BaseColors;
using toolkit::Symbols;

using Looks = test::StageFixture;

TEST_F(Looks, ASetIsFoundByItsStoredNameAndAnyOtherNameGivesTheSpices) {
    // The last row has an empty name, which belongs to no set and so gives the same first seat as
    // the spices.
    const std::vector<std::tuple<QString, QString, Rgb>> firstSeats{
        {"jewels1", "Stan Smaragd", 0x006D5F}, {"jewels2", "Stan Smaragd", 0x007000},
        {"fruits1", "Gil Grape", 0xB55094},    {"fruits2", "Stella Strawberry", 0xB2413B},
        {"spices", "Cleo Chili", 0xC42215},    {"", "Cleo Chili", 0xC42215},
    };
    for (const auto& [set, name, color] : firstSeats) {
        const PlayerLook look = PlayerLookSet::getByInternalName(set).front();
        EXPECT_EQ(look.name(), name);
        EXPECT_EQ(look.activatedColors().background, (SolidColor{color, 0.6}));
    }
    EXPECT_EQ((PlayerLookSet{"fruits2", "Fruits", "II"}.externalName()), "Fruits II");
    // Without a number the external name must not end in a space.
    EXPECT_EQ((PlayerLookSet{"spices", "Spices"}.externalName()), "Spices");
}

TEST_F(Looks, TheSchemesFollowFromTheColoursAndTheMode) {
    const PlayerLook curry = PlayerLookSet::getByInternalName("spices")[2];
    EXPECT_EQ(curry.activatedColors().labelLightBackground.color, 0xFFBC1C);
    // The two sets differ in mode. In the spices the stroke is a light grey of its own and the
    // text is white, while in the second fruits the stroke takes the label colour and the text is
    // black.
    EXPECT_EQ(curry.activatedColors().labelStroke.color, 0xE5E5E5);
    EXPECT_EQ(curry.deactivatedColors().fontAndSymbol, (SolidColor{BaseColors::WHITE, 0.7}));
    EXPECT_EQ(curry.labelColor(), 0xFAA419);

    const PlayerLook pear = PlayerLookSet::getByInternalName("fruits2")[2];
    EXPECT_EQ(pear.activatedColors().labelStroke.color, 0x4C561A);
    EXPECT_EQ(pear.deactivatedColors().fontAndSymbol, (SolidColor{BaseColors::BLACK, 0.7}));
    EXPECT_EQ(pear.labelColor(), 0x4C561A);
}

TEST_F(Looks, TheClothIsLightestInTheMiddleAndAnUnknownColourIsBlue) {
    EXPECT_EQ(GamblingTableColorSet::instance().gameBarColor, 0x003600);
    EXPECT_EQ(GamblingTableColorSet::get(7).primaryColor, 0x629CDB);

    GamblingTableColorSet::set(GamblingTableColorSet::RED);
    stage().addElement(GamblingTableColorSet::createBackgroundGroup());
    const auto redAt = [this](QPointF point) { return int(pixel(point) >> 16); };
    // The red falls from 128 in the middle to 96 at the top edge and to 112 halfway to the left
    // edge. The corner has 64, which fits a loss of 32 along each axis added up. The tolerance of
    // 2 allows for rounding.
    EXPECT_NEAR(redAt({400, 240}), 0x80, 2);
    EXPECT_NEAR(redAt({400, 0}), 0x60, 2);
    EXPECT_NEAR(redAt({200, 240}), 0x70, 2);
    EXPECT_NEAR(redAt({0, 0}), 0x40, 2);
}

TEST_F(Looks, ASymbolHoldsItsPictogramInTheMiddleAndASetFollowsTheSeats) {
    const PlayerLooks& looks = PlayerLookSet::activePlayerLooks();
    const auto disc = show<PlayerSymbol>(looks[0].activatedColors(), Symbols::SCALE_FACTOR_XS,
                                         PlayerSymbol::Shape{.offsetSize = 6, .radiusRatio = 0.7});
    // The pictogram of 20 and the offset of 6 make 26, and half the offset, 3, is left on each
    // side of it. The ratio of 0.7 would ask for more than half the side, so the radius stops at
    // 13 and the shape is a circle.
    EXPECT_EQ(disc->size(), QSizeF(26, 26));
    EXPECT_EQ(disc->image().stageBounds(), QRectF(3, 3, 20, 20));
    EXPECT_EQ(disc->background().radii().topLeft, 13);
    EXPECT_FALSE(disc->background().stroke());

    const auto row = stage().addElement(PlayerSymbol::createSet(looks, 2, Symbols::SCALE_FACTOR_L));
    settle();
    ASSERT_EQ(row->numElements(), 2);
    EXPECT_EQ(row->elementAt(1)->x(), 48);
    // The second symbol starts at 48, so this point lies 2 inside its left edge, clear of the
    // pictogram.
    EXPECT_EQ(pixel({50, 20}), looks[1].activatedColors().labelLightBackground.color);
}

TEST_F(Looks, TheBusyRingGrowsClockwiseAndStartsOver) {
    openStage({{400, 400}, 640});
    const auto indicator = show<PlayerBusyIndicator>(true);
    // Just after 12, at 3 and at 9 o'clock.
    const auto ring = [this] {
        return std::array{pixel({48, 4}) == BaseColors::DARK_GREY, pixel({84, 44}) == BaseColors::DARK_GREY,
                          pixel({4, 44}) == BaseColors::DARK_GREY};
    };
    // A full round takes 30 calls, 12 degrees each. After 15 the ring has passed 3 o'clock but not
    // 9, after 29 it covers all three points, the 30th empties it, and the 31st begins again.
    const std::map<int, std::array<bool, 3>> afterCalls{
        {15, {true, true, false}}, {29, {true, true, true}}, {30, {false, false, false}}, {31, {true, false, false}}};
    for (int calls = 1; calls <= 31; ++calls) {
        indicator->increasePhase();
        if (afterCalls.contains(calls)) {
            EXPECT_EQ(ring(), afterCalls.at(calls)) << calls;
        }
    }

    const ColorScheme& seat = PlayerLookSet::activePlayerLooks()[1].activatedColors();
    indicator->updateColorScheme(seat);
    // The new colour has to show at once, without waiting for the next phase.
    EXPECT_EQ(pixel({48, 4}), seat.labelLightBackground.color);
}

TEST_F(Looks, ARankTakesTheColourOfItsDesignAndItsBand) {
    CardSupplier::instance().frontDesign.name = "2";
    EXPECT_EQ(FontReplacement::ofFrontDesign().colorOf(13), BaseColors::WHITE);
    CardSupplier::instance().frontDesign.name = "6";
    EXPECT_EQ(FontReplacement::ofFrontDesign().colorOf(1), BaseColors::SAPPHIRE_BLUE);

    const FontReplacement banded{.fontColor = {1, 2, 3}};
    // The ranks fit bands of four, (rank - 1) / 4: 4 gives band 0, 5 gives 1 and 12 gives 2. Rank
    // 13 would be band 3, which has no colour here, so nothing is returned.
    EXPECT_EQ(banded.colorOf(4), 1);
    EXPECT_EQ(banded.colorOf(5), 2);
    EXPECT_EQ(banded.colorOf(12), 3);
    EXPECT_EQ(banded.colorOf(13), std::nullopt);
}

} // namespace
} // namespace fennick::table
