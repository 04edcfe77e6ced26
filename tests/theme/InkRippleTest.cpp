/*
 * Follows the size, alpha and lifetime of ripples on the test's clock, first as bare elements and
 * then as a button creates them. Growth and fade run side by side, so most tests destroy a ripple
 * at a chosen moment and check the exact millisecond at which it leaves its parent.
 */
#include "display/controls/Button.h"
#include "theme/ThemeFixture.h"

namespace fennick::test {
namespace {

using namespace display;
using namespace theme;

class InkRippleTest : public ThemeFixture {
protected:
    // With the origin at 50, 50 and a size of 100, the full-grown ripple fills the square from 0
    // to 100.
    std::shared_ptr<InkRipple> start(Milliseconds duration) {
        return holder_->add<InkRipple>(QPointF(50, 50), 100, RED, duration);
    }

    // The ripple has to outlive its removal, because its parent is read afterwards. Nothing else
    // may be waiting on the clock, or the last check fails.
    void expectToLeaveAfter(const InkRipple& ripple, Milliseconds time) {
        wait(time - 1ms);
        EXPECT_NE(ripple.parent(), nullptr);
        wait(1ms);
        EXPECT_EQ(ripple.parent(), nullptr);
        EXPECT_FALSE(clock.nextDue());
    }

private:
    /// Off the stage, where no layout touches the ripple.
    std::shared_ptr<Group> holder_ = make<Group>();
};

TEST_F(InkRippleTest, GrowsAroundItsOriginAndRestsWhileHeld) {
    const auto ripple = start(400ms);
    wait(200ms);
    // Half the time has passed. The width is 1 + 99 · sin 45° = 71, the left edge 50 · (1 - sin
    // 45°) = 14.6 and the alpha 0.4 - 0.2 · sin 45° = 0.259.
    EXPECT_NEAR(ripple->width(), 71, 0.01);
    EXPECT_NEAR(ripple->x(), 14.6, 0.05);
    EXPECT_NEAR(ripple->alpha(), 0.259, 0.001);

    wait(200ms);
    EXPECT_EQ(QRectF(ripple->position(), ripple->size()), QRectF(0, 0, 100, 100));
    EXPECT_DOUBLE_EQ(ripple->alpha(), 0.2);
    EXPECT_FALSE(clock.nextDue());

    ripple->destroy();
    expectToLeaveAfter(*ripple, 400ms);
}

TEST_F(InkRippleTest, KeepsGrowingWhileItFadesAndLeavesWithItsEarliestFade) {
    const auto ripple = start(1200ms);
    wait(100ms);
    ripple->destroy(true);
    wait(300ms);
    // After a third of the growth the width is 1 + 99 · sin 30° = 50.5. The second destroy does
    // not prolong the fade: 300 + 100 ms is still 400 after the first.
    EXPECT_NEAR(ripple->width(), 50.5, 0.01);
    EXPECT_LT(ripple->alpha(), 0.03);
    ripple->destroy(true);
    expectToLeaveAfter(*ripple, 100ms);
}

TEST_F(InkRippleTest, TheEndOfTheGrowthStartsARunningFadeOver) {
    const auto ripple = start(1200ms);
    wait(1000ms);
    const double alphaAtRelease = ripple->alpha();
    ripple->destroy(true);
    // The growth ends at 1200 ms, in the middle of the fade. The alpha jumps back to its value at
    // the release, and a full 400 ms follow.
    wait(200ms);
    EXPECT_DOUBLE_EQ(ripple->alpha(), alphaAtRelease);
    expectToLeaveAfter(*ripple, 400ms);
}

TEST_F(InkRippleTest, AnUnhurriedDestroyGrowsAgainIntoNothing) {
    const auto ripple = start(1200ms);
    wait(600ms);
    ripple->destroy();
    // The growth starts over with its full 1200 ms, this time towards an alpha of 0. After 400 ms
    // it is 0.4 · (1 - sin 30°) = 0.2, and 800 ms remain.
    EXPECT_EQ(ripple->width(), 1);
    wait(400ms);
    EXPECT_NEAR(ripple->alpha(), 0.2, 0.001);
    expectToLeaveAfter(*ripple, 800ms);
}

TEST_F(InkRippleTest, APressCoversTheButtonAndNothingAroundIt) {
    const auto button = host<Button>();
    button->setSize(200, 100);
    press(button->localToStage({5, 5}));
    // Read right after the press, before the ripple has reached the far corner.
    const Rgb bare = pixelOf(*button, {190, 90});
    wait(2s);
    ASSERT_EQ(ripples().size(), 1);
    // Twice the diagonal: 2 · √(200² + 100²) = 447.2. The radius thus reaches every corner from
    // any point of the button, and what goes beyond the edge is cut off.
    EXPECT_NEAR(ripples()[0]->width(), 447.2, 0.1);
    EXPECT_NE(pixelOf(*button, {190, 90}), bare);
    EXPECT_EQ(pixelOf(*button, {-3, 5}), WHITE);

    release(button->localToStage({5, 5}));
    expectToLeaveAfter(*ripples().at(0), 400ms);
}

TEST_F(InkRippleTest, WithoutABackgroundModeOnlyTheNextPressReleasesARipple) {
    const auto button = host<Button>();
    button->setStyle(SkinStyle::CONTENT_BACKGROUND_BORDER, BorderMode::NONE);
    tap(button);
    wait(100ms);
    tap(button);
    // The first ripple is still there 100 ms after its own release, and the second press lets it
    // go. The second has no press after it, so it stays even after 5 s.
    EXPECT_EQ(ripples().size(), 2);
    const auto second = ripples().back();
    wait(5s);
    EXPECT_THAT(ripples(), testing::ElementsAre(second));
}

} // namespace
} // namespace fennick::test
