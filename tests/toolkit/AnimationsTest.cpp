/*
 * Plays the fades, the flash and the busy indicator for exact spans of time and looks at alphas,
 * filters and drawings in between. Most tests animate one shared group, which is shown anew for
 * each test. The numbers follow from delay plus duration, so a changed default shows up as a wrong
 * value at a known moment.
 */
#include "foundation/appearance/BaseColors.h"
#include "support/gui/StageFixture.h"
#include "toolkit/animations/BusyIndicatorGroup.h"
#include "toolkit/animations/Fades.h"
#include "toolkit/animations/FlashingAnimation.h"

namespace fennick::toolkit {
namespace {

using namespace display;
using foundation::BaseColors;

class AnimationsTest : public test::StageFixture {
protected:
    // Throws if the drawing has fewer items or if the one asked for is not a shape.
    static const Drawing::Shape& disc(const CirclesInRow& circles, std::size_t index) {
        return std::get<Drawing::Shape>(circles.drawing().items().at(index));
    }

    std::shared_ptr<Group> target = show<Group>();
};

TEST_F(AnimationsTest, FadesReplaceAlphasThatWouldDefeatThem) {
    const auto alphas = [](const std::shared_ptr<Fade>& fade) { return QPointF(fade->alphaFrom(), fade->alphaTo()); };
    // A fade in from 1 to 0 would run backwards, and values beyond 0 and 1 cannot be shown; both
    // give way to the full range, while 0.3 to 0.7 is kept. A blink may start at either end, so
    // only its range is checked.
    EXPECT_EQ(alphas(make<FadingInAnimation>(target, 1s, 0ms, 1, 0)), QPointF(0, 1));
    EXPECT_EQ(alphas(make<FadingInAnimation>(target, 1s, 0ms, -0.5, 1.5)), QPointF(0, 1));
    EXPECT_EQ(alphas(make<FadingInAnimation>(target, 1s, 0ms, 0.3, 0.7)), QPointF(0.3, 0.7));
    EXPECT_EQ(alphas(make<FadingOutAnimation>(target, 1s, 0ms, 0, 1)), QPointF(1, 0));
    EXPECT_EQ(alphas(make<BlinkingAnimation>(target, 1s, 0ms, 1.5, -1)), QPointF(0, 1));
    EXPECT_EQ(alphas(make<BlinkingAnimation>(target, 1s, 0ms, 1, 0)), QPointF(1, 0));
}

TEST_F(AnimationsTest, ARowThatWaitsForItsFadeIsNotSeen) {
    make<FadingInAnimation>(target, 500ms, 1000ms)->play();
    // The starting alpha applies from play() on and not only after the delay of one second, or the
    // group would be seen at full strength first.
    EXPECT_EQ(target->alpha(), 0);
    wait(1500ms);
    EXPECT_EQ(target->alpha(), 1);
}

TEST_F(AnimationsTest, ABlinkReturnsUnlessItsWaysAreOdd) {
    const auto blink = make<BlinkingAnimation>(target, 200ms, 100ms, 1, 0);
    blink->play();
    // The delay of 100 ms and one way of 200 ms. The way back takes 200 ms more, and that ends the
    // blink.
    wait(300ms);
    EXPECT_EQ(target->alpha(), 0);
    wait(200ms);
    EXPECT_EQ(target->alpha(), 1);
    EXPECT_FALSE(blink->isPlaying());

    blink->setRepeatCount(3);
    blink->play();
    // One delay and three ways, 100 + 3 * 200 ms, so the blink ends on its far side.
    wait(700ms);
    EXPECT_EQ(target->alpha(), 0);
}

TEST_F(AnimationsTest, FadingAShadowLeavesItsElementOpaque) {
    target->setFilters({DropShadow{}});
    FadingOutAnimation::ofShadow(target, 150ms, 0.7)->play();
    EXPECT_EQ(target->filter<DropShadow>()->alpha, 0.7);
    wait(150ms);
    EXPECT_EQ(target->filter<DropShadow>()->alpha, 0);
    EXPECT_EQ(target->alpha(), 1);
}

TEST_F(AnimationsTest, AFlashIsWornOnlyWhileItRuns) {
    const Filters own{Glow{.color = BaseColors::RED}};
    target->setFilters(own);
    const auto flash = make<FlashingAnimation>(target, Glow{.color = BaseColors::BLUE}, 900ms);
    int firstUpdates = 0;
    flash->addEventListener(FlashingAnimation::FIRST_UPDATE, owner, [&] { ++firstUpdates; });

    flash->play();
    // One millisecond before the delay ends the group still has just its own filters.
    wait(899ms);
    EXPECT_EQ(target->filters(), own);
    EXPECT_EQ(firstUpdates, 0);
    wait(601ms);
    // The glow is added behind the group's own filters and does not replace them.
    EXPECT_EQ(target->filters(), (Filters{own[0], Glow{.color = BaseColors::BLUE, .alpha = 0.5, .blur = 48}}));
    wait(300ms);
    EXPECT_EQ(target->filters(), own);
    EXPECT_EQ(firstUpdates, 1);

    flash->play();
    wait(1s);
    // Stops 100 ms into the second flash, which has to take the glow off at once. The event has
    // come once for each run.
    flash->stop();
    EXPECT_EQ(target->filters(), own);
    EXPECT_EQ(firstUpdates, 2);
}

TEST_F(AnimationsTest, TheCirclesSwellAndComeRoundAfterThirtySteps) {
    const auto circles = show<CirclesInRow>();
    circles->draw();
    EXPECT_TRUE(circles->drawing().empty());

    circles->start(4);
    settle();
    // A copy, because the drawing changes with each step and is compared with this one after the
    // full round.
    const Drawing firstPhase = circles->drawing();
    EXPECT_EQ(circles->size(), QSizeF(132, 68));
    EXPECT_EQ(firstPhase.items().size(), 3);

    wait(15 * 40ms);
    EXPECT_NEAR(disc(*circles, 4).path.boundingRect().width(), 2 * 10, 0.01);
    EXPECT_NEAR(disc(*circles, 5).path.boundingRect().width(), 2 * 8.6, 0.01);
    wait(15 * 40ms);
    circles->stop();
    // Longer than two steps of 40 ms, so a timer that had survived stop() would have changed the
    // drawing.
    wait(100ms);
    EXPECT_EQ(circles->drawing(), firstPhase);
}

TEST_F(AnimationsTest, ASecondBusyIndicatorReplacesTheFirst) {
    EXPECT_FALSE(BusyIndicatorGroup::remove());
    // There is no container until addTo() has named one; the target then serves for the next call.
    EXPECT_FALSE(BusyIndicatorGroup::addToContainer());
    BusyIndicatorGroup::addTo(*target);
    const auto first = BusyIndicatorGroup::addToContainer();
    EXPECT_EQ(first->parent(), target.get());
    const auto second = BusyIndicatorGroup::addTo(stage(), true);
    EXPECT_EQ(target->numElements(), 0);
    // The test still holds the first indicator, so its animation has to be stopped by the
    // replacement and not by its destruction.
    EXPECT_FALSE(first->symbol().running());
    EXPECT_EQ(disc(second->symbol(), 0).ink.fill, Fill(SolidColor{BaseColors::WHITE}));
    EXPECT_EQ(second->label().color(), BaseColors::WHITE);

    EXPECT_EQ(BusyIndicatorGroup::remove(), second);
    EXPECT_FALSE(BusyIndicatorGroup::addedToStage());
    EXPECT_FALSE(BusyIndicatorGroup::remove());
    wait(1s);
    EXPECT_EQ(clock.pendingTasks(), 0);
}

} // namespace
} // namespace fennick::toolkit
