/*
 * Drives animations with the fixture's manual clock and reads the values that they write into an
 * element. A test starts an animation through play(), which notes the clock time of each end, then
 * advances the clock and compares the target and the noted times. The clock starts at zero, so an
 * end time is the sum of all advances up to it, delays and stopped stretches included.
 */
#include "display/animation/ElementAnimation.h"
#include "display/elements/Group.h"
#include "support/Fixture.h"

namespace fennick::display {
namespace {

class AnimationTest : public test::Fixture {
protected:
    void play(const std::shared_ptr<Animation>& animation) {
        animation->addEventListener(Animation::END, owner, [this] { endTimes.push_back(clock.now()); });
        animation->play();
    }

    ElementPtr target = make<Group>();
    std::vector<Milliseconds> endTimes;
};

TEST_F(AnimationTest, RunsWithoutAHolderEndsOnTimeAndLeavesNothingBehind) {
    std::weak_ptr<Animation> watched;
    {
        const auto move = make<Move>(target, 205ms, QPointF(10, 20), QPointF(110, 220));
        move->setEasing(QEasingCurve::Linear);
        // Only this weak pointer outlives the block, so nothing in the test keeps the animation
        // alive while it runs, and its expiry proves that it lets go of itself at the end.
        watched = move;
        play(move);
    }
    EXPECT_EQ(target->position(), QPointF(10, 20));
    clock.advance(100ms);
    EXPECT_NEAR(target->x(), 10 + 100 * 100.0 / 205, 1e-9);

    clock.advance(1s);
    EXPECT_EQ(target->position(), QPointF(110, 220));
    EXPECT_EQ(endTimes, std::vector{205ms});
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(clock.pendingTasks(), 0);
}

TEST_F(AnimationTest, EndsFromTheClockEvenWithoutADurationOrATarget) {
    play(make<Fade>(target, 0ms, 1, 0.25));
    play(make<Fade>(make<Group>(), 0ms, 1, 0));
    // Even an animation of no length ends from the clock and not from within play(), so a listener
    // added right after play() would still hear it.
    EXPECT_TRUE(endTimes.empty());
    clock.advance(0ms);
    EXPECT_EQ(endTimes.size(), 2U);
    EXPECT_EQ(target->alpha(), 0.25);
}

TEST_F(AnimationTest, AStopLeavesTheValuesAndARestartEndsOnlyOnce) {
    const auto turn = make<Rotate>(target, 200ms, 0, 180);
    play(turn);
    clock.advance(100ms);
    turn->stop();
    clock.advance(1s);
    EXPECT_NEAR(target->rotation(), 90, 1e-6);
    EXPECT_TRUE(endTimes.empty());

    turn->play();
    clock.advance(150ms);
    turn->play();
    clock.advance(1s);
    // The clock reads 100 + 1000 + 150 = 1250ms at the second restart, and a full run of 200ms
    // follows. An end left over from the first restart would show as 1300ms.
    EXPECT_EQ(endTimes, std::vector{1450ms});
}

TEST_F(AnimationTest, AStopFromWithinTheLastFrameWithholdsTheEnd) {
    const auto animation = make<Animation>(100ms);
    // The raw pointer avoids a cycle: a shared one, held by the animation's own path, would keep
    // the animation alive.
    animation->addPath([self = animation.get()](double value) { value == 1 ? self->stop() : void(); }, 0, 1);
    play(animation);
    clock.advance(1s);
    EXPECT_TRUE(endTimes.empty());
}

TEST_F(AnimationTest, WaitsOutItsDelayAndRunsEverySecondPassBackwards) {
    const auto blink = make<Fade>(target, 200ms, 0.2, 0.8);
    blink->setStartDelay(100ms);
    blink->setRepeatCount(2);
    blink->setRepeatBehavior(RepeatBehavior::REVERSE);
    play(blink);
    // The samples are 100ms apart from 0ms: untouched during the delay, then 0.2 up to 0.8 at
    // 300ms and back to 0.2 at 500ms.
    for (const double alpha : {1.0, 0.2, 0.5, 0.8, 0.5, 0.2}) {
        EXPECT_NEAR(target->alpha(), alpha, 1e-6) << "at " << clock.now().count();
        clock.advance(100ms);
    }
    EXPECT_EQ(endTimes, std::vector{500ms});

    target->setAlpha(1);
    blink->setHoldsStartDuringDelay(true);
    blink->play();
    EXPECT_EQ(target->alpha(), 0.2);
}

TEST_F(AnimationTest, FollowsKeyFramesOnTheElementAndOnItsFilters) {
    target->setFilters({DropShadow{}, Glow{}});
    const auto animation = make<ElementAnimation>(target, 600ms);
    animation->animate(Property::WIDTH, {{0ms, 40}, {200ms, 80}});
    animation->animate(Property::GLOW_BLUR, {{0ms, 12}, {400ms, 12}, {600ms, 72}});
    animation->animate(Property::SHADOW_ALPHA, 0.7, 0);
    play(animation);

    clock.advance(300ms);
    // At 300ms the width has passed its last key frame and holds 80, the blur is between two equal
    // frames, and the shadow is halfway from 0.7 to 0.
    EXPECT_EQ(target->width(), 80);
    EXPECT_EQ(target->filter<Glow>()->blur, 12);
    EXPECT_NEAR(target->filter<DropShadow>()->alpha, 0.35, 1e-6);
    clock.advance(200ms);
    // 500ms is halfway between the frames at 400ms and 600ms: 12 + (72 - 12) / 2 = 42.
    EXPECT_NEAR(target->filter<Glow>()->blur, 42, 1e-6);

    clock.jump(1h);
    EXPECT_EQ(target->filter<Glow>()->blur, 72);
    EXPECT_EQ(endTimes.size(), 1U);
}

} // namespace
} // namespace fennick::display
