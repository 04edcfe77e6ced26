/*
 * Checks where the seats, piles and frames of a drawn table end up for different stage sizes,
 * player counts and options. A test opens or resizes the stage, lays out a game and then reads
 * rectangles back from the layout and the skin, or compares rendered pictures. The card scale is
 * read from a global value, so it belongs to the table that was laid out last. Overlaps are found
 * by measuring piles with extentOf, gathering them per slot with contentsOf and passing the boxes
 * to expectApartWithin.
 */
#include "display/animation/Animation.h"
#include "display/elements/Image.h"
#include "table/SampleTableFixture.h"
#include "table/layout/CardScaleFactor.h"
#include "table/layout/PlayerLabel.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::table {
namespace {

using testing::ElementsAre;
using toolkit::Symbols;

// The differences of both corners are summed, so the whole rectangle shares the tolerance of 0.05.
// Expected values rounded to two decimals stay within it: x and y may be off by 0.005 and the far
// corner by 0.01 per axis, 0.03 in total.
MATCHER_P(IsAbout, expected, testing::PrintToString(expected)) {
    return (arg.topLeft() - expected.topLeft()).manhattanLength() +
               (arg.bottomRight() - expected.bottomRight()).manhattanLength() <
           0.05;
}

class GameLayoutTest : public test::SampleTableFixture {
protected:
    /// What each pile covers, with its fan.
    static QRectF extentOf(const DeckSkin& pile) {
        QRectF extent = pile.stageBounds();
        // A hidden card adds a null rectangle, and uniting with one leaves the extent unchanged.
        for (const auto& card : pile.subsequentCards())
            extent |= card->visible() ? card->stageBounds() : QRectF();
        return extent;
    }

    /// The boxes within an area that must stay clear of each other. A hand counts as one, since it may overlap itself.
    std::vector<QRectF> contentsOf(int slot) const {
        const PlayerSkin& piles = skin().playerSkins()[slot];
        const PlayerLabel& plate = area(slot).playerLabel();
        // Callers rely on this order: 0 is the name plate with its symbol, 1 the reserve, 2 the
        // hand, and the help decks follow from 3 on. The hand is spanned from its first and last
        // card, which presumes that the cards between them do not stick out.
        std::vector<QRectF> boxes{plate.stageBounds() | plate.playerSymbol().stageBounds(), extentOf(*piles.reserve),
                                  extentOf(*piles.handCards.front()) | extentOf(*piles.handCards.back())};
        for (const auto& pile : piles.helpDecks)
            boxes.push_back(extentOf(*pile) | pile->deckLabel()->stageBounds());
        return boxes;
    }

    static void expectApartWithin(const QRectF& room, const std::vector<QRectF>& boxes) {
        // Boxes that merely touch would count as overlapping after rounding, so one of each pair
        // is shrunk by 0.01 on all sides.
        constexpr QMarginsF ROUNDING(0.01, 0.01, 0.01, 0.01);
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            // A box without any size turns invalid when shrunk and fails here, so a pile that
            // collapsed to nothing cannot pass as free of overlaps.
            const QRectF inner = box->marginsRemoved(ROUNDING);
            EXPECT_TRUE(inner.isValid() && room.contains(inner)) << "box " << box - boxes.begin();
            // Comparing with the earlier boxes alone visits each pair once and never a box with
            // itself.
            for (auto other = boxes.begin(); other != box; ++other)
                EXPECT_FALSE(inner.intersects(*other)) << other - boxes.begin() << " and " << box - boxes.begin();
        }
    }

    std::vector<QString> startingRanks() const {
        std::vector<QString> ranks;
        for (const auto& frame : layout().commonLayout().sequences)
            ranks.push_back(frame->startingRank());
        return ranks;
    }
};

TEST_F(GameLayoutTest, TheScaleIsTheLargestAtWhichBothAxesFit) {
    struct Case {
        QSize stage;
        int players;
        double scale;
    };
    // Dividing by 280, the card width, marks a case where the width is the tighter axis, and 400,
    // the card height, one where the height is. For 360 x 640 and two players that gives 280 /
    // 6.25 / 280 = 0.16. With four players 360 x 640 and 640 x 640 share a scale, because the
    // height already limits both.
    const std::vector<Case> cases{
        {{360, 640}, 2, (360 - 80) / 6.25 / 280},  {{600, 640}, 2, (583 - 128) / 5.5 / 400},
        {{360, 640}, 3, (583 - 176) / 7.75 / 400}, {{360, 640}, 4, (583 - 192) / 8.65 / 400},
        {{640, 640}, 4, (583 - 192) / 8.65 / 400}, {{640, 360}, 2, (577 - 136) / 10.25 / 280},
        {{900, 360}, 2, (360 - 96) / 3.5 / 400},   {{640, 360}, 3, (577 - 164.8) / 10.96 / 280},
        {{900, 360}, 3, (360 - 96) / 3.25 / 400},  {{900, 360}, 4, (360 - 128) / 3.25 / 400},
    };
    for (const auto& [size, players, scale] : cases) {
        openStage({size});
        showCrowdedGame({.numPlayers = players});
        EXPECT_NEAR(CardScaleFactor::value(), scale, 1e-9) << size.width() << ' ' << size.height() << ' ' << players;
    }
}

TEST_F(GameLayoutTest, PlacesThePilesOfAPortraitTable) {
    showCrowdedGame();
    // At the scale of 0.16 a card measures 44.8 x 64. The talon is drawn at 0.8 of that, 35.84 x
    // 51.2, and the reserve at 1.25, 56 x 80.
    EXPECT_THAT(area(1).stageBounds(), IsAbout(QRectF(8, 65, 344, 184)));
    EXPECT_THAT(area(0).stageBounds(), IsAbout(QRectF(8, 448, 344, 184)));
    EXPECT_THAT(skin().commonSkin().talon->stageBounds(), IsAbout(QRectF(48.48, 322.9, 35.84, 51.2)));
    EXPECT_THAT(skin().commonSkin().sequences[3]->stageBounds(), IsAbout(QRectF(266.72, 316.5, 44.8, 64)));

    // Subtracting the position of the area gives coordinates that do not depend on where the seat
    // lies on the stage.
    const auto inArea = [this](const auto& card) { return card->stageBounds().translated(-area(0).position()); };
    EXPECT_THAT(inArea(ownSkin().reserve), IsAbout(QRectF(8, 24, 56, 80)));
    EXPECT_THAT(inArea(ownSkin().handCards[1]), IsAbout(QRectF(132.8, 32, 44.8, 64)));
    EXPECT_THAT(inArea(ownSkin().helpDecks[1]), IsAbout(QRectF(123.2, 112, 44.8, 64)));
    // The card beneath lies 10.4 to the left of its pile, so the fan opens to the left.
    EXPECT_THAT(inArea(ownSkin().helpDecks[1]->subsequentCards()[0]), IsAbout(QRectF(112.8, 112, 44.8, 64)));
}

TEST_F(GameLayoutTest, FourPlayersInLandscapeSitAroundTheBuildingPiles) {
    openStage({{640, 360}});
    showCrowdedGame({.numPlayers = 4});
    EXPECT_THAT(area(0).stageBounds(), IsAbout(QRectF(98.75, 252.84, 505.5, 99.16)));
    EXPECT_THAT(area(1).stageBounds(), IsAbout(QRectF(69, 8, 276.5, 85.73)));
    EXPECT_THAT(area(2).stageBounds(), IsAbout(QRectF(357.5, 8, 276.5, 85.73)));
    EXPECT_THAT(area(3).stageBounds(), IsAbout(QRectF(357.5, 130.42, 276.5, 85.73)));
    // Index 2 of the contents is the hand.
    EXPECT_NEAR(contentsOf(1)[2].width(), 48.14, 0.01);
    EXPECT_NEAR(extentOf(*ownSkin().helpDecks[0]).top(), area(0).y() + 8, 0.01);
}

TEST_F(GameLayoutTest, NothingOverlapsOrIsCutOffAtAnySize) {
    for (const int players : {2, 3, 4}) {
        // The table is built once per player count and then resized from one size to the next, so
        // a layout that kept something from the previous size would show up here.
        showCrowdedGame({.numPlayers = players});
        for (const QSize size : {QSize(360, 780), {780, 360}, {360, 360}, {1280, 800}, {2560, 1440}, {1200, 1920}}) {
            SCOPED_TRACE(testing::Message() << players << " players, " << size.width() << " x " << size.height());
            resize(size.width(), size.height());

            std::vector<QRectF> onTable{extentOf(*skin().commonSkin().talon)};
            for (const auto& pile : skin().commonSkin().sequences)
                onTable.push_back(extentOf(*pile));
            for (int slot = 0; slot < players; ++slot) {
                onTable.push_back(area(slot).stageBounds());
                // The area just added serves as the room for its own contents, while the areas
                // themselves are compared with the talon and the building piles further down.
                expectApartWithin(onTable.back(), contentsOf(slot));
            }
            expectApartWithin(stage().box().adjusted(GameLayout::leftOffset(), GameLayout::topOffset(), 0, 0), onTable);
        }
    }
}

TEST_F(GameLayoutTest, ATurnedTableLooksLikeOneThatWasBuiltThatWay) {
    showCrowdedGame({.numPlayers = 4, .descendingSequences = true});
    // The picture is dropped. Grabbing makes sure that the table has been drawn upright before it
    // is turned.
    grab();
    rotate();
    const QImage turned = grab();
    // This builds a second table for the same running game on the stage that is already turned, so
    // the pictures have to match pixel by pixel.
    showRunningGame();
    EXPECT_TRUE(grab() == turned);
}

TEST_F(GameLayoutTest, ASizeThatLagsBehindTheStageIsTurnedAndOneOfNothingGivesNoNegativeScale) {
    showCrowdedGame();
    const QRectF ownArea = area(0).stageBounds();
    // The stage is still 360 x 640, so the layout has to swap the two lengths to arrive at the
    // same area as before.
    layout().setSize(640, 360);
    layout().resize();
    EXPECT_EQ(area(0).stageBounds(), ownArea);

    // With a width of 0 the formula of the first scale case would give (0 - 80) / 6.25 / 280,
    // about -0.046, so the scale has to stop at 0.
    layout().setSize(0, 0);
    layout().resize();
    EXPECT_EQ(CardScaleFactor::value(), 0);
}

TEST_F(GameLayoutTest, AnEmptyBuildingPileTellsWhatMayStartIt) {
    // The second pile was last completed by a joker.
    showCrowdedGame({.descendingSequences = true});
    // While kings serve as jokers, a descending pile starts at the queen. Without that rule it
    // starts at the king, as the next expectation shows. The second pile has a rank again once a
    // joker may lie on a joker.
    EXPECT_THAT(startingRanks(), ElementsAre("A", "", "Q", "Q"));
    showCrowdedGame(
        {.descendingSequences = true, .placingJokerOnTopOfJoker = true, .kingAsJoker = false, .numCardsPerHand = 55});
    EXPECT_THAT(startingRanks(), ElementsAre("A", "A", "K", "K"));
    showCrowdedGame({.placingJokerOnTopOfJoker = true});
    EXPECT_THAT(startingRanks(), ElementsAre("A", "A", "A", "A"));
}

TEST_F(GameLayoutTest, AFlashingFrameGlowsOverItsNeighboursAndLeavesNoTrace) {
    showCrowdedGame();
    const QImage before = grab();
    const auto& frame = layout().commonLayout().sequences[1];
    layout().setSequenceToTopmost(1);
    // Later elements are drawn over earlier ones, so the frame has to come last but one and its
    // rank after it, or the glow would cover the rank.
    EXPECT_THAT(std::span(layout().elements()).last(2), ElementsAre(frame, frame->rank()));

    frame->flashingAnimation().play();
    wait(450ms);
    EXPECT_FALSE(grab() == before);
    wait(450ms);
    // The frame keeps its new place in the drawing order, so equal pictures also show that the
    // order makes no difference once the glow has gone.
    EXPECT_TRUE(grab() == before);
}

TEST_F(GameLayoutTest, TheNamePlateLeavesTheOutlineWhole) {
    resize(1024, 640);
    showCrowdedGame();
    const QRectF box = area(0).stageBounds();
    const QImage picture = grab();
    // Counts the bluish or bright pixels in the 11 rows from 5 above to 5 below the top edge. The
    // same count at the middle and near the right end means that nothing covers the line at either
    // place.
    const auto thicknessOfOutlineAt = [&](double x) {
        return std::ranges::count_if(std::views::iota(-5, 6), [&](int dy) {
            return qBlue(picture.pixel(qRound(x), qRound(box.top()) + dy)) > 150;
        });
    };
    EXPECT_EQ(thicknessOfOutlineAt(box.center().x()), 4);
    EXPECT_EQ(thicknessOfOutlineAt(box.right() - 20), 4);
}

TEST_F(GameLayoutTest, TheNamePlateFollowsTheSeatInItsSlot) {
    // The game is laid out without being shown, so that the starting player is already set when
    // the table is built.
    tools::layOutCrowdedGame({.numPlayers = 3});
    game::PlayerSet::instance().playerWhoStarts = 2;
    showRunningGame();
    const PlayerLabel& plate = area(0).playerLabel();
    // Seat 2 starts and is therefore first. Seat 0 follows as (0 - 2 + 3) % 3 + 1 = 2.
    EXPECT_EQ(plate.name(), u"2º Cleo Chili"_qs);

    sample().setSeatAtFoot(2);
    EXPECT_EQ(plate.name(), u"1º Caspar Curry"_qs);
    EXPECT_EQ(plate.playerSymbol().colorScheme(), PlayerLookSet::activePlayerLooks()[2].activatedColors());

    // Slot 1 now holds seat 0, which sat at the foot before. It still goes back to the robot, so
    // the pictogram belongs to the slot and not to the seat.
    PlayerLayout& computer = *layout().playerLayouts()[1];
    const display::Image& pictogram = computer.playerLabel().playerSymbol().image();
    computer.setSymbolDependingOnBusyness(true);
    EXPECT_EQ(pictogram.source(), Symbols::picture(Symbols::HOURGLASS));
    computer.setSymbolDependingOnBusyness(false);
    EXPECT_EQ(pictogram.source(), Symbols::picture(Symbols::ROBOT));
}

} // namespace
} // namespace fennick::table
