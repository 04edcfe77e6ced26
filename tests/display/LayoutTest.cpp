/*
 * Places boxes in rows, columns, free groups and scaled graphics on a stage of 800 by 480 and
 * compares their bounds with sizes worked out by hand. Layout is deferred, so boundsOf() settles
 * the stage before it reads anything; a test that reads a position directly must settle first. The
 * cases cover how explicit, percent, natural and constrained lengths give way to one another.
 */
#include "display/elements/Graphic.h"
#include "display/elements/Image.h"
#include "display/elements/Shapes.h"
#include "support/gui/StageFixture.h"

namespace fennick::display {

namespace {

class LayoutTest : public test::StageFixture {
protected:
    static std::shared_ptr<Rect> addBox(Group& group, double width, double height) {
        auto box = group.add<Rect>();
        box->setSize(width, height);
        return box;
    }

    QRectF boundsOf(const ElementPtr& element) {
        settle();
        return element->stageBounds();
    }
};

TEST_F(LayoutTest, ARowTakesTheSizeOfItsChildrenGapsAndPaddings) {
    auto row = stage().addRow({.gap = 10, .padding = {1, 2, 3, 4}, .verticalAlign = VerticalAlign::MIDDLE});
    auto low = addBox(*row, 50, 20);
    auto high = addBox(*row, 30, 40);

    // Padding runs left, top, right, bottom: 1 + 50 + 10 + 30 + 3 = 94 wide and 2 + 40 + 4 = 46
    // high. The lower box is centred within the 40 of the higher one, at 2 + (40 - 20) / 2 = 12.
    EXPECT_EQ(boundsOf(row), QRectF(0, 0, 94, 46));
    EXPECT_EQ(boundsOf(low), QRectF(1, 12, 50, 20));
    EXPECT_EQ(boundsOf(high), QRectF(61, 2, 30, 40));
}

TEST_F(LayoutTest, TheLayoutCanBeExchanged) {
    auto group = stage().addRow();
    group->setSize(200, 200);
    addBox(*group, 50, 20);
    auto second = addBox(*group, 30, 40);
    // The row was given no gap, so the 6 beyond the first box's 50 is the default one.
    EXPECT_EQ(boundsOf(second).topLeft(), QPointF(56, 0));

    group->setColumnLayout({.horizontalAlign = HorizontalAlign::RIGHT, .verticalAlign = VerticalAlign::BOTTOM});
    // Right and bottom in 200 by 200 put a box of 30 by 40 at (200 - 30, 200 - 40).
    EXPECT_EQ(boundsOf(second).topLeft(), QPointF(170, 160));

    group->setAbsoluteLayout();
    // Absolute layout has neither padding nor gap, so this setting goes nowhere and both read as
    // 0.
    group->setPaddingTop(9);
    EXPECT_EQ(boundsOf(second).topLeft(), QPointF(0, 0));
    EXPECT_EQ(group->padding().top, 0);
    EXPECT_EQ(group->gap(), 0);
}

TEST_F(LayoutTest, PercentChildrenShareWhatFixedOnesAndGapsLeave) {
    struct Case {
        double firstPercent, secondPercent, firstMinimum;
        std::optional<double> firstMaximum;
        double firstWidth, secondWidth;
    };
    // The fixed box and two gaps leave 300 of 420. Requests beyond that share it in proportion, so
    // 100 and 50 give 200 and 100. Smaller ones are met in full, measured on the 400 left after
    // the gaps: 25 and 10 percent give 100 and 40. A limit is applied first and the other child
    // takes the rest, down to 0.
    for (const Case& each :
         {Case{100, 100, 0, {}, 150, 150}, Case{100, 50, 0, {}, 200, 100}, Case{25, 10, 0, {}, 100, 40},
          Case{100, 100, 250, {}, 250, 50}, Case{100, 100, 0, 60, 60, 240}, Case{100, 100, 500, {}, 500, 0}}) {
        auto row = stage().addRow({.gap = 10});
        row->setWidth(420);
        addBox(*row, 100, 10);
        auto first = row->add<Rect>();
        first->setPercentWidth(each.firstPercent);
        first->setMinWidth(each.firstMinimum);
        first->setMaxWidth(each.firstMaximum);
        auto second = row->add<Rect>();
        second->setPercentWidth(each.secondPercent);
        settle();

        EXPECT_DOUBLE_EQ(first->width(), each.firstWidth);
        EXPECT_DOUBLE_EQ(second->width(), each.secondWidth);
    }
}

TEST_F(LayoutTest, APercentChildStillGivesItsNaturalSizeToTheParent) {
    auto column = stage().addColumn();
    auto stretched = column->add<Group>();
    stretched->setFullWidth();
    auto content = addBox(*stretched, 120, 10);
    EXPECT_EQ(boundsOf(column).width(), 120);

    content->setWidth(70);
    EXPECT_EQ(boundsOf(stretched).width(), 70);
}

TEST_F(LayoutTest, ExplicitAndPercentLengthsClearEachOtherAndCanBeUnset) {
    auto group = show<Group>();
    addBox(*group, 40, 40);
    group->setWidth(100);
    EXPECT_EQ(group->width(), 100) << "before any layout";
    group->setPercentWidth(50);
    // Half of the stage's 800; the explicit 100 is gone, so unsetting the percentage next falls
    // back to the content's 40.
    EXPECT_EQ(boundsOf(group).width(), 400);
    group->setPercentWidth(std::nullopt);
    EXPECT_EQ(boundsOf(group).width(), 40);
    group->setFullWidth();
    group->setWidth(70);
    EXPECT_EQ(boundsOf(group).width(), 70);
    group->setWidth(std::nullopt);
    EXPECT_EQ(boundsOf(group).width(), 40);
}

TEST_F(LayoutTest, ConstraintsTieAnElementToItsParent) {
    // The box keeps its own 100 by 50 where a case does not tie both sides. In the last one the
    // width is 800 - 5 - 15 = 780, and the y is 15 above the centred 215. Each set replaces the
    // previous one whole.
    const std::vector<std::pair<Constraints, QRectF>> cases{
        {Constraints::edges(10), {10, 10, 780, 460}},
        {Constraints::centered(), {350, 215, 100, 50}},
        {{.right = 5, .bottom = 6}, {695, 424, 100, 50}},
        {{.left = 5, .right = 15, .verticalCenter = -15}, {5, 200, 780, 50}}};
    auto box = addBox(stage(), 100, 50);
    for (const auto& [constraints, expected] : cases) {
        box->setConstraints(constraints);
        EXPECT_EQ(boundsOf(box), expected);
    }

    auto wrapper = show<Group>();
    addBox(*wrapper, 100, 50)->setConstraints({.left = 1, .top = 2, .right = 3, .bottom = 4});
    // The parent grows to hold the child with its distances: 1 + 100 + 3 and 2 + 50 + 4.
    EXPECT_EQ(boundsOf(wrapper).size(), QSizeF(104, 56));
}

TEST_F(LayoutTest, RoomFollowsTheScaleButNotTheVisibility) {
    auto row = stage().addRow({.gap = 0});
    auto first = addBox(*row, 100, 10);
    auto second = addBox(*row, 10, 10);

    first->setVisible(false);
    EXPECT_EQ(boundsOf(second).x(), 100);
    first->setScale(0.5);
    EXPECT_EQ(boundsOf(second).x(), 50);
    first->setScale(0);
    EXPECT_EQ(boundsOf(second).x(), 0);
    // Scaling changes the room taken in the row, not the element's own width.
    EXPECT_EQ(first->width(), 100);
    first->setScale(1);
    first->setIncludeInLayout(false);
    EXPECT_EQ(boundsOf(row).width(), 10);
}

TEST_F(LayoutTest, AGraphicStretchesItsContentToItsOwnSize) {
    auto graphic = show<Graphic>();
    addBox(*graphic, 280, 400);
    auto corner = addBox(*graphic, 40, 40);
    corner->setConstraints({.right = 0, .bottom = 0});
    graphic->setSize(70, 200);
    // Content 280 by 400 shown at 70 by 200 is scaled by 0.25 and 0.5, so the corner at (240, 360)
    // lands on (60, 180).
    EXPECT_EQ(boundsOf(corner), QRectF(60, 180, 10, 20));

    graphic->setViewSize(QSizeF(700, 400));
    // The view size replaces the content's extent: 70 / 700 = 0.1 puts the corner's 660 at 66.
    EXPECT_EQ(boundsOf(corner), QRectF(66, 180, 4, 20));
}

TEST_F(LayoutTest, AClippedListKeepsAllItsContentWithinReachOfScrolling) {
    auto column = stage().addColumn({.gap = 0, .padding = Padding::all(5), .verticalAlign = VerticalAlign::MIDDLE});
    column->setSize(100, 100);
    column->setClipped(true);
    auto content = addBox(*column, 50, 300);
    // Centring 300 within the inner 90 would start it above the top, where no scrolling reaches,
    // so it stays at the padding.
    EXPECT_EQ(boundsOf(content).y(), 5);
    EXPECT_EQ(column->contentSize(), QSizeF(60, 310));

    column->setScrollPosition({0, 210});
    // Scrolled to the end, 310 - 100 = 210, the content stops at 5 + 300 - 210 = 95 and the lower
    // padding still shows.
    EXPECT_EQ(boundsOf(content).bottom(), 95);
}

TEST_F(LayoutTest, AnElementThatIsLeftOutFollowsItsContentWhateverItsPercentLengths) {
    const auto group = show<Group>()->add<Group>();
    group->setFullSize();
    group->setIncludeInLayout(false);
    settle();
    group->add<Group>()->setSize(30, 20);
    settle();
    // The full size would have made it fill its parent; left out of the layout, it takes its
    // content's size, even for content added after a layout.
    EXPECT_EQ(group->size(), QSizeF(30, 20));
}

TEST_F(LayoutTest, AnImageWithOneLengthKeepsItsProportions) {
    auto image = show<Image>(Picture::drawn({200, 100}, [](QPainter&) {}));
    EXPECT_EQ(image->size(), QSizeF(200, 100));
    image->setHeight(20);
    // One given length scales the other: 20 of 100 high makes 40 of 200 wide. Stretching drops
    // that tie, and the width returns to the natural 200.
    EXPECT_EQ(boundsOf(image).size(), QSizeF(40, 20));
    image->setScaleMode(ScaleMode::STRETCH);
    EXPECT_EQ(boundsOf(image).size(), QSizeF(200, 20));
}

} // namespace

} // namespace fennick::display
