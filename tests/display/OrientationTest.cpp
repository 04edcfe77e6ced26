/*
 * Turns, resizes and cuts into a simulated stage and checks what the static AspectRatio and Notch
 * state reports about it, then which card a dragged one covers most. Each test starts on an
 * upright 480 by 800 device. Orientation tests act on the stage and read AspectRatio back, while
 * the cut-out tests must run Notch::determine on the stage before the offsets mean anything. The
 * last test works out its target inside a press listener, so each position is followed by a tap.
 */
#include "display/elements/Shapes.h"
#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"
#include "display/stage/Overlapping.h"
#include "support/gui/StageFixture.h"

#include <QCoreApplication>
#include <QWidget>

namespace fennick::display {

namespace {

class OrientationTest : public test::StageFixture {
protected:
    OrientationTest() : StageFixture({{480, 800}}) {}

    static AspectRatio& aspect() { return *AspectRatio::instance(); }
    static QMarginsF insets() {
        return {Notch::offsetLeft(), Notch::offsetTop(), Notch::offsetRight(), Notch::offsetBottom()};
    }

    // Notch keeps its result in static state, so the margins must be on the stage before determine
    // reads them, and openStage must come before this call.
    void cutOut(const QMarginsF& margins) {
        stage().setCutOut(margins);
        Notch::determine(stage());
    }
};

TEST_F(OrientationTest, ResizingTheWindowIsRotatingAndASquareIsNeither) {
    EXPECT_TRUE(aspect().stageInPortraitMode());
    stage().widget().resize(900, 500);
    // The widget is resized directly here, so the events have to be processed before the stage is
    // asked for its new size.
    QCoreApplication::processEvents();
    EXPECT_EQ(stage().size(), QSizeF(900, 500));
    EXPECT_TRUE(aspect().stageInLandscapeMode());
    EXPECT_TRUE(aspect().stageRotatedRight());
    EXPECT_EQ(aspect().defaultValue(), StageAspect::PORTRAIT);

    resize(500, 500);
    EXPECT_FALSE(aspect().stageInLandscapeMode());
    EXPECT_FALSE(aspect().stageInPortraitMode());
}

TEST_F(OrientationTest, TheNaturalOrientationAllowsForAStageThatStartsTurned) {
    stage().setOrientation(Orientation::ROTATED_LEFT);
    EXPECT_EQ(stage().size(), QSizeF(800, 480));
    EXPECT_EQ(make<AspectRatio>(stage())->defaultValue(), StageAspect::PORTRAIT);

    stage().setDeviceOrientation(std::nullopt);
    // With no device orientation known, LANDSCAPE is expected on a screen at least as wide as
    // high. The assertion states that precondition for the line below.
    ASSERT_GE(stage().screenSize().width(), stage().screenSize().height());
    EXPECT_EQ(make<AspectRatio>(stage())->defaultValue(), StageAspect::LANDSCAPE);
}

TEST_F(OrientationTest, ALockTurnsTheStageAndRefusesTurnsAgainstIt) {
    aspect().setPermanentlyToLandscape();
    EXPECT_TRUE(aspect().stageInLandscapeMode());
    stage().setOrientation(Orientation::UPSIDE_DOWN);
    EXPECT_TRUE(aspect().stageRotatedRight());
    stage().setOrientation(Orientation::ROTATED_LEFT);
    EXPECT_TRUE(aspect().stageRotatedLeft());

    aspect().setPermanentlyToPortrait();
    EXPECT_TRUE(aspect().stageInPortraitMode()) << "the former lock does not stand in the way";

    // The portrait lock still holds when the device reports its turn, so the stage follows once
    // setToAny lifts the lock. It turns opposite to the device: right becomes left.
    stage().setDeviceOrientation(Orientation::ROTATED_RIGHT);
    aspect().setToAny();
    EXPECT_TRUE(aspect().stageRotatedLeft());
}

TEST_F(OrientationTest, TheCutOutMovesFromEdgeToEdge) {
    constexpr QMarginsF TOP(0, 80, 0, 0);
    constexpr QMarginsF RIGHT(0, 0, 80, 0);
    constexpr QMarginsF BOTTOM(0, 0, 0, 80);
    constexpr QMarginsF LEFT(80, 0, 0, 0);
    struct Case {
        QSize device;
        bool longSide;
        // One entry for each of TURNS, in the same order. Each turn there moves the cut-out one
        // edge clockwise, so TOP goes on to RIGHT, BOTTOM and LEFT.
        std::array<QMarginsF, 4> insets;
    };
    constexpr std::array TURNS{Orientation::NOT_ROTATED, Orientation::ROTATED_LEFT, Orientation::UPSIDE_DOWN,
                               Orientation::ROTATED_RIGHT};
    for (const Case& each :
         {Case{{480, 800}, false, {TOP, RIGHT, BOTTOM, LEFT}}, Case{{800, 480}, true, {TOP, RIGHT, BOTTOM, LEFT}},
          Case{{480, 800}, true, {LEFT, TOP, RIGHT, BOTTOM}}, Case{{800, 480}, false, {LEFT, TOP, RIGHT, BOTTOM}}}) {
        openStage({each.device});
        // A margin of 80.8 goes in and 80 must come out, so the fraction is dropped rather than
        // rounded up. This runs once per device, which means the offsets have to follow the later
        // turns by themselves.
        cutOut(each.insets.front() * 1.01);
        EXPECT_TRUE(Notch::exists());
        EXPECT_EQ(Notch::alignedOnTheLongSide(), each.longSide);
        for (std::size_t i = 0; i < TURNS.size(); ++i) {
            stage().setOrientation(TURNS[i]);
            EXPECT_EQ(insets(), each.insets[i]) << i;
        }
    }
}

TEST_F(OrientationTest, ThereIsNoCutOutOnASmallStageOnWindowsOrOnASquare) {
    Notch::determine({480, 800}, {1080, 2340});
    EXPECT_EQ(Notch::size(), 0);
    EXPECT_FALSE(Notch::exists());

    openStage({{500, 500}});
    cutOut({0, 80, 0, 0});
    EXPECT_TRUE(insets().isNull());

    device.osName = "Windows 11";
    Notch::determine(stage());
    EXPECT_EQ(Notch::size(), 0);
}

TEST_F(OrientationTest, TheDropTargetIsTheOneCoveredMost) {
    cutOut({0, 30, 0, 0});
    auto table = show<Group>();
    table->setY(30);
    const auto addCard = [&](double x, double y) {
        auto card = table->add<Rect>();
        card->setSize(70, 100);
        card->setPosition(x, y);
        return card.get();
    };
    // Targets are numbered on through both lists: 0 to 3 for the building row, 4 and 5 for the
    // discard row. Cards are 70 wide and 10 apart.
    const std::vector<const Element*> building{addCard(0, 0), addCard(80, 0), addCard(160, 0), addCard(240, 0)};
    const std::vector<const Element*> discard{addCard(0, 110), addCard(80, 110)};
    Rect* dragged = addCard(0, 0);
    int target = 0;
    dragged->addEventListener(PointerEvent::PRESS, owner, [&](const PointerEvent& event) {
        target = Overlapping::determineHighestOverlapIn(event, -1, building, discard);
    });

    // At x 130 the dragged card covers 20 of card 1 and 40 of card 2, so 2 wins. At x 120 it
    // covers 30 of both, and the tie goes to the earlier one. Likewise y 60 gives 40 against 50
    // and picks 5, while y 55 gives 45 each and picks 1. Touching nothing yields -1.
    const std::vector<std::pair<QPointF, int>> cases{{{130, 5}, 2}, {{120, 5}, 1},  {{85, 60}, 5},
                                                     {{85, 55}, 1}, {{300, 95}, 3}, {{320, 200}, -1}};
    for (const auto& [position, expected] : cases) {
        dragged->setPosition(position);
        tap(*dragged);
        EXPECT_EQ(target, expected) << testing::PrintToString(position);
    }
}

} // namespace

} // namespace fennick::display
