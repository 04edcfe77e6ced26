/*
 * Checks the drawn shapes mostly by the data they produce, such as path elements, gradient stops
 * and strokes, and by pixels where only the rendered result can tell. The expected fills of the
 * ground also depend on the proportions of the stage, so that test changes its size between
 * checks.
 */
#include "support/gui/StageFixture.h"
#include "toolkit/shapes/BackgroundFill.h"
#include "toolkit/shapes/Backgrounds.h"
#include "toolkit/shapes/RoundShapes.h"

namespace fennick::toolkit {
namespace {

using namespace display;
using foundation::BaseColors;

using ShapesTest = test::StageFixture;

// The number of curves is the arc divided by 45, rounded up, and arcs stop at a full circle: 30
// gives 1, 90 gives 2, and 400 counts as 360 and gives 8. As y grows downwards, 30 degrees at
// radius 10 end at (10 sin 30, -10 cos 30) = (5, -8.660). A negative arc runs the same way as a
// reversed one.
TEST_F(ShapesTest, AWedgeRunsFromTwelveOClockInCurvesOfAtMost45Degrees) {
    struct Case {
        double arc;
        bool reverse;
        int curves;
        QPointF end;
    };
    for (const Case& each : {Case{90, false, 2, {10, 0}}, Case{90, true, 2, {-10, 0}}, Case{-90, false, 2, {-10, 0}},
                             Case{30, false, 1, {5, -8.660}}, Case{400, false, 8, {0, -10}}}) {
        const QPainterPath path = Sector::wedge({0, 0}, 10, each.arc, {.reverse = each.reverse});
        // A move, a line, three points for each curve, and the line back.
        ASSERT_EQ(path.elementCount(), 3 + 3 * each.curves) << each.arc;
        // The last element is the line back to the centre, so the one before it is where the last
        // curve ends.
        EXPECT_LT((QPointF(path.elementAt(path.elementCount() - 2)) - each.end).manhattanLength(), 0.001) << each.arc;
    }
}

TEST_F(ShapesTest, HalfASectorIsItsRightHalfAndAWholeOneIsEmpty) {
    const auto sector = show<Sector>(50, BaseColors::RED);
    sector->draw(50, 50, 0.5);
    settle();
    EXPECT_EQ(sector->size(), QSizeF(100, 100));
    EXPECT_EQ(pixel({95, 50}), BaseColors::RED);
    // x = 45 is just left of the centre at 50, inside the circle but outside its right half.
    EXPECT_NE(pixel({45, 50}), BaseColors::RED);

    sector->draw(50, 50, 1);
    EXPECT_TRUE(sector->drawing().empty());
}

TEST_F(ShapesTest, AGradientSpansTheWholeCircleOfItsSector) {
    const auto sector = make<SectorWithColorGradient>(16);
    sector->draw(16, 16, 0.25);
    const auto& shape = std::get<Drawing::Shape>(sector->drawing().items().at(0));
    // The quarter's path is only 15.5 wide, yet the gradient's box is the full 32 by 32, so a
    // colour stays in its place while the arc changes.
    EXPECT_NEAR(shape.path.boundingRect().width(), 15.5, 0.01);
    EXPECT_EQ(shape.ink.fill,
              Fill(RadialGradient{{{BaseColors::BLACK, 0}, {BaseColors::GREY, 1}}, QRectF(0, 0, 32, 32)}));
}

TEST_F(ShapesTest, ABorderChangesOneThingAtATime) {
    const auto border = make<Border>();
    border->setStrokeAlpha(0.5);
    border->setStrokeColor(BaseColors::RED);
    border->setBackgroundColor(BaseColors::PALE_GREY);
    // The alpha set first must survive the new colour, and the background must not touch the
    // stroke.
    EXPECT_EQ(border->stroke(), (Stroke{SolidColor{BaseColors::RED, 0.5}, 1}));
}

TEST_F(ShapesTest, TheShadedGroundHasNarrowEndsAlongTheLongerSide) {
    // Two ratios are packed into a point so that one comparison covers both directions.
    const auto endRatio = [](bool vertical) { return BackgroundFill::defaultView(vertical).stops[1].ratio; };
    EXPECT_EQ(QPointF(endRatio(false), endRatio(true)), QPointF(0.1, 0.2));
    rotate();
    EXPECT_EQ(QPointF(endRatio(false), endRatio(true)), QPointF(0.2, 0.1));
    // In a square neither side is the longer one, and both directions get the wide end of 0.2.
    resize(500, 500);
    EXPECT_EQ(QPointF(endRatio(false), endRatio(true)), QPointF(0.2, 0.2));
}

TEST_F(ShapesTest, TheVignetteIsDarkerAtItsWiderEnd) {
    const auto endAlphas = [](double first, double second) {
        const auto stops = std::get<LinearGradient>(*BackgroundFill::homeScreen(first, second, false)).stops;
        return QPointF(stops.front().alpha, stops.back().alpha);
    };
    // An end of width 0 gives no fill at all. The helper above dereferences the result, so it may
    // be called only with widths that yield a gradient.
    EXPECT_FALSE(BackgroundFill::homeScreen(0, 0.2, false));
    EXPECT_EQ(endAlphas(0.2, 0.2), QPointF(0.8, 0.8));
    EXPECT_EQ(endAlphas(0.3, 0.1), QPointF(1, 0.8));
    EXPECT_EQ(endAlphas(0.1, 0.3), QPointF(0.8, 1));
}

} // namespace
} // namespace fennick::toolkit
