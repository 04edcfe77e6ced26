/*
 * Puts a menu bar with two items on a stage and checks its form in landscape, where it stands at
 * the side, and in portrait, where it lies across. The fixture shows the bar before each test, and
 * turn() rotates the screen and then tells the bar to follow. Sizes, style names and item
 * positions must match the orientation after every turn. Further tests cover enabling, listeners,
 * the counter sticker and the skin, whose colour is shared by all bars.
 */
#include "display/stage/AspectRatio.h"
#include "support/gui/StageFixture.h"
#include "toolkit/bars/GameBarBase.h"
#include "toolkit/bars/MenuBarSkin.h"

namespace fennick::toolkit {
namespace {

using namespace display;
using foundation::BaseColors;

// Keeps its items in public members, so that tests can tap and measure them.
class SampleBar : public GameBarBase {
public:
    SampleBar() : GameBarBase(BaseColors::BLUE) {}

    std::shared_ptr<MenuItem> back;
    std::shared_ptr<MenuItemWithCounterSticker> undo;

protected:
    void createAndAddItems() override {
        // Items are placed in the order in which they are added, so back has index 0 and undo
        // index 1.
        GameBarBase::createAndAddItems();
        back = add<MenuItem>(Symbols::LEFT_ARROW, alignment(), "Back");
        undo = add<MenuItemWithCounterSticker>(Symbols::UNDO, alignment(), "Undo the last move");
    }
};

class MenuBarTest : public test::StageFixture {
protected:
    MenuBarTest() {
        // The member initialisers run before this body, so the bar is already shown and its items
        // exist.
        bar->back->onClick(owner, [this] { ++clicks; });
    }

    void turn() {
        rotate();
        // The bar does not follow the rotation by itself here; it is resized explicitly, and
        // settle() then lets the layout finish.
        bar->resize();
        settle();
    }

    std::shared_ptr<SampleBar> bar = show<SampleBar>();
    int clicks = 0;
};

TEST_F(MenuBarTest, TheBarTurnsWithTheScreenAndItsItemsStillClick) {
    // The second round shows that turning back restores the first form completely. Two taps per
    // round make four clicks.
    for (int round = 0; round < 2; ++round) {
        // An item is 58 wide and the bar adds 5 on its inner side, which makes 63. Lying across,
        // it is 52 + 5 = 57 high.
        EXPECT_EQ(bar->stageBounds(), QRectF(0, 0, 63, 480));
        EXPECT_EQ(bar->styleName(), "vLeftMenuBar");
        EXPECT_EQ(bar->undo->width(), 58);
        EXPECT_EQ(bar->undo->position(), QPointF(0, bar->back->height() + 4));
        EXPECT_EQ(bar->undo->label()->numLines(), 2);
        tap(bar->back);

        turn();
        EXPECT_EQ(bar->stageBounds(), QRectF(0, 0, 480, 57));
        EXPECT_EQ(bar->styleName(), "hTopMenuBar");
        EXPECT_EQ(bar->back->size(), QSizeF(58, 52));
        // The first item's width of 58 plus the gap of 4.
        EXPECT_EQ(bar->undo->position(), QPointF(62, 0));
        // In the lying bar the item grows with its label, whereas the standing bar keeps it at 58
        // and wraps the label into two lines.
        EXPECT_GT(bar->undo->width(), 58);
        EXPECT_FALSE(bar->undo->label()->isTruncated());
        tap(bar->back);
        turn();
    }
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(GameBarBase::maxVerticalTotalWidth(), 63);
    EXPECT_EQ(GameBarBase::maxHorizontalTotalHeight(), 57);
}

TEST_F(MenuBarTest, ACollapsedBarTakesItsSizeBackOnlyWhenAsked) {
    bar->setSize(0, 0);
    // A plain resize respects a bar that was collapsed to nothing, so turning the screen does not
    // bring it back.
    bar->resize();
    settle();
    EXPECT_EQ(bar->size(), QSizeF(0, 0));
    bar->setSizeDependingOnAlignment();
    settle();
    EXPECT_EQ(bar->size(), QSizeF(63, 480));
}

TEST_F(MenuBarTest, AnotherEdgeAppliesFromTheNextSizingOn) {
    // The two calls do not override each other: one sets the edge for the standing form, the other
    // the edge for the lying form. Both are only remembered at first, so the resize below still
    // shows the left bar.
    bar->setToTheRight();
    bar->setToTheBottom();
    bar->resize();
    EXPECT_EQ(bar->styleName(), "vLeftMenuBar");

    bar->setSizeDependingOnAlignment();
    settle();
    EXPECT_EQ(bar->styleName(), "vRightMenuBar");
    // At the right edge the strip of 5 lies to the left of the items, on their inner side; at the
    // bottom edge it lies above them.
    EXPECT_EQ(bar->back->stageBounds().topLeft(), QPointF(5, 0));
    turn();
    EXPECT_EQ(bar->styleName(), "hBottomMenuBar");
    EXPECT_EQ(bar->back->stageBounds().topLeft(), QPointF(0, 5));
}

TEST_F(MenuBarTest, WithoutAnOrientationABarHasNoForm) {
    // The bar of the fixture already has its form, so a second one is built after the orientation
    // is gone.
    AspectRatio::setInstance(nullptr);
    const auto formless = show<SampleBar>();
    EXPECT_EQ(formless->alignment(), BarAlignment::UNDEFINED);
    EXPECT_EQ(formless->skin(), nullptr);
}

TEST_F(MenuBarTest, DisabledAndSwitchedOffItemsRunNoTaskAndLeaveNoPressBehind) {
    bar->setEnablingAt(0, false);
    // Neither item has the index 2, so this call must have no effect.
    bar->setEnablingAt(2, false);
    EXPECT_EQ(bar->back->symbol()->alpha(), 0.5);
    tap(bar->back);

    bar->setEnablingAt(0, true);
    bar->removeEventListeners();
    tap(bar->back);
    EXPECT_EQ(clicks, 0);
    // The pressed button is kept in one place for all buttons. A tap that is ignored must not
    // leave an item there.
    EXPECT_EQ(BitmapButton::mouseDown(), nullptr);

    bar->addEventListeners();
    // Adding the listeners twice must not double them: the next tap counts once.
    bar->addEventListeners();
    tap(bar->back);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MenuBarTest, TheStickerKeepsToTheTopRightOfItsPictogram) {
    const CounterSticker& sticker = *bar->undo->counterSticker();
    EXPECT_FALSE(sticker.visible());
    bar->undo->updateCounterSticker(12);
    // Each round turns first, so the lying form is checked before the standing one.
    for (int form = 0; form < 2; ++form) {
        turn();
        EXPECT_TRUE(showsText("12"));
        const QPointF offset = sticker.stageBounds().topRight() - bar->undo->symbol()->stageBounds().topRight();
        EXPECT_NEAR(offset.x(), 3, 0.5);
        EXPECT_NEAR(offset.y(), -1, 0.5);
    }
    // A count of 0 hides the sticker again.
    bar->undo->updateCounterSticker(0);
    EXPECT_FALSE(sticker.visible());
}

TEST_F(MenuBarTest, TheSkinFollowsAnnouncedChangesOfTheSharedLook) {
    int announcements = 0;
    MenuBarBase::staticEventDispatcher().addEventListener(foundation::PROPERTY_CHANGE, owner, [&] { ++announcements; });
    EXPECT_EQ(pixel({20, 400}), BaseColors::BLUE);
    // The bar is blue already, so this call changes nothing and is not announced. Only the red one
    // is, and the skin repaints itself on it.
    MenuBarBase::setBackgroundColor(BaseColors::BLUE);
    MenuBarBase::setBackgroundColor(BaseColors::RED);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(pixel({20, 400}), BaseColors::RED);
}

TEST_F(MenuBarTest, TheInnerCornerIsRoundedOnlyWhereTheBarEndsAtTheCutOut) {
    // The edge of the bar, the side of the cut-out and the corners expected to be round. A left
    // bar that ends at a cut-out at the top is round at its top right, the corner that faces the
    // content. If the cut-out lies along the bar's own edge, all corners stay square.
    const std::tuple<BarFixing, Qt::Edge, CornerRadii> inLandscape[] = {
        {BarFixing::LEFT, Qt::TopEdge, {.topRight = 6}},
        {BarFixing::LEFT, Qt::BottomEdge, {.bottomRight = 6}},
        {BarFixing::RIGHT, Qt::TopEdge, {.topLeft = 6}},
        {BarFixing::LEFT, Qt::LeftEdge, {}},
        {BarFixing::TOP, Qt::LeftEdge, {}},
    };
    for (const auto& [edge, cutOut, radii] : inLandscape) {
        // The cut-out is set first, because a new skin is made for each case and must find it in
        // place.
        setNotch(cutOut, 30);
        EXPECT_EQ(make<MenuBarSkin>(edge)->background()->radii(), radii);
    }
    rotate();
    setNotch(Qt::RightEdge, 30);
    EXPECT_EQ(make<MenuBarSkin>(BarFixing::TOP)->background()->radii(), CornerRadii{.bottomRight = 6});
}

} // namespace
} // namespace fennick::toolkit
