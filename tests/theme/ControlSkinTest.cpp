// How the skins of buttons, pop-ups, switches and sliders follow their controls.

#include "display/controls/RadioButton.h"
#include "display/controls/ToggleSwitch.h"
#include "display/elements/Label.h"
#include "display/navigation/Callout.h"
#include "foundation/appearance/BaseColors.h"
#include "theme/ThemeFixture.h"
#include "theme/skins/ButtonSkins.h"
#include "theme/skins/SliderSkins.h"
#include "theme/skins/ToggleSkins.h"

namespace fennick::test {
namespace {

using namespace display;
using namespace theme;
using namespace theme::SkinStyle;
using foundation::BaseColors;

using ControlSkinTest = ThemeFixture;

// The point at y 156 lies beyond the shadow at rest but within that of a held button, while 147 is
// already covered at rest. WHITE is the bare stage.
TEST_F(ControlSkinTest, APressedButtonCastsItsShadowTwiceAsFar) {
    openAt(640);
    const auto button = host<Button>();
    button->setStyle(CONTENT_BACKGROUND_BORDER, BorderMode::RAISED);
    EXPECT_NE(pixelOf(*button, {64, 147}), WHITE);
    EXPECT_EQ(pixelOf(*button, {64, 156}), WHITE);
    button->setHeldDown(true);
    EXPECT_NE(pixelOf(*button, {64, 156}), WHITE);
}

TEST_F(ControlSkinTest, AReverseButtonWritesInTheColourOfItsState) {
    const auto button = host<Button>({}, "Deal");
    button->setStyle(CONTENT_BACKGROUND_BORDER, BorderMode::REVERSE);
    button->setStyle(Style::BACKGROUND_ALPHA, 0.1);
    button->setStyle(CHROME_COLOR, RED);
    button->setStyle(DOWN_COLOR, GREEN);
    const Label& label = button->skinAs<ButtonSkin>()->labelDisplay();
    // The pixel is plain RED although the background alpha is 0.1.
    EXPECT_EQ(pixelOf(*button, {5, 5}), RED);
    EXPECT_EQ(label.color(), RED);
    // A disabled button writes in DOWN_COLOR, not in CHROME_COLOR.
    button->setEnabled(false);
    settle();
    EXPECT_EQ(label.color(), GREEN);
}

TEST_F(ControlSkinTest, ACalloutFadesBeforeItLeavesAndComesBackAtOnce) {
    const auto view = show<Group>();
    const auto callout = make<Callout>();
    callout->open(*view);
    callout->close();
    // Half of the 200 ms fade has passed, hence an alpha of 0.5.
    wait(100ms);
    EXPECT_NEAR(callout->skin()->alpha(), 0.5, 0.01);

    // Opening again breaks the fade off and restores the full alpha without a transition. The wait
    // of 1 s would let a fade that was still running finish.
    callout->open(*view);
    EXPECT_EQ(callout->skin()->alpha(), 1);
    wait(1s);
    callout->setEnabled(false);
    EXPECT_EQ(callout->skin()->alpha(), 0.5);

    callout->close();
    // Closing a disabled callout takes the same 200 ms: it is still on the stage at 199 and gone
    // at 200.
    wait(199ms);
    EXPECT_NE(callout->stage(), nullptr);
    wait(1ms);
    EXPECT_EQ(callout->stage(), nullptr);
}

TEST_F(ControlSkinTest, ACalloutRoundsItsBackgroundAndCutsItsContentUnlessItHasNone) {
    openAt(320);
    const auto callout = make<Callout>();
    callout->setStyle(CONTENT_BACKGROUND_COLOR, RED);
    callout->setStyle(CONTENT_BACKGROUND_ALPHA, 1);
    callout->setPosition(100, 100);
    callout->setSize(200, 100);
    const auto overhang = callout->add<Rect>(SolidColor{BLUE});
    // The blue box spans x 150 to 250 in a callout that is 200 wide, so the point at 240 lies in
    // the part that sticks out.
    overhang->setPosition(150, 40);
    overhang->setSize(100, 20);
    callout->open(*show<Group>());
    // Only the rounding separates these two points: 3 pixels in from the corner is still outside
    // the curve, 6 pixels in is inside.
    EXPECT_EQ(pixelOf(*callout, {3, 3}), WHITE);
    EXPECT_EQ(pixelOf(*callout, {6, 6}), RED);
    EXPECT_EQ(pixelOf(*callout, {240, 50}), WHITE);

    // Without a background nothing is painted at 6, 6, and the content is no longer cut.
    callout->setStyle(CONTENT_BACKGROUND_APPEARANCE, BackgroundAppearance::NONE);
    EXPECT_EQ(pixelOf(*callout, {6, 6}), WHITE);
    EXPECT_EQ(pixelOf(*callout, {240, 50}), BLUE);
    EXPECT_NE(pixelOf(*callout, {0, 101}), WHITE) << "the shadow has square corners";
}

TEST_F(ControlSkinTest, ASwitchShowsOneRippleInTheColourOfItsState) {
    const auto toggle = host<ToggleSwitch>();
    // The switch starts off, so the first press gives a black ripple. Its release turns the switch
    // on, and the second ripple has the primary colour. After the loop the switch is off again.
    for (const Rgb color : {BaseColors::BLACK, BaseColors::primaryColor()}) {
        press(centerOf(*toggle));
        ASSERT_EQ(ripples().size(), 1);
        EXPECT_EQ(ripples()[0]->solidFill()->color, color);
        release(centerOf(*toggle));
        wait(1s);
        EXPECT_TRUE(ripples().empty());
    }
    // The press follows the tap with no wait, so the tap's ripple has to make way for the new one.
    tap(toggle);
    press(centerOf(*toggle));
    EXPECT_EQ(ripples().size(), 1);
}

TEST_F(ControlSkinTest, ADisabledSwitchFadesAsOneLayer) {
    const auto toggle = host<ToggleSwitch>({}, true);
    toggle->setEnabled(false);
    // If track and thumb faded separately, the track would tint the thumb where it lies beneath.
    // The second check makes sure that the switch faded at all.
    EXPECT_EQ(pixelOf(*toggle, {27, 13}), pixelOf(*toggle, {37, 13})) << "the track shows through the thumb";
    EXPECT_NE(pixelOf(*toggle, {27, 13}), BaseColors::primaryColor());
}

TEST_F(ControlSkinTest, ARadioDotGrowsOnceAndGoesAtOnce) {
    const auto radio = host<RadioButton>({}, "Fast");
    const Ellipse& dot = radio->skinAs<RadioButtonSkin>()->dot();
    // The pointer is released far away from the control, which must neither select it nor leave a
    // ripple.
    drag(centerOf(*radio), {600, 600});
    wait(1s);
    EXPECT_FALSE(dot.visible());
    EXPECT_TRUE(ripples().empty());

    tap(radio);
    wait(100ms);
    // The dot is on its way to a width of 8, here 8 · √0.5 = 5.66, and stays centred on the same
    // point as it grows.
    EXPECT_NEAR(dot.width(), 8 * std::sqrt(0.5), 0.01);
    EXPECT_LT((centerOf(dot) - radio->localToStage({9, 16})).manhattanLength(), 0.01);
    wait(1s);
    // The radio button is already selected: the dot keeps its full size instead of growing again,
    // but the press still shows a ripple.
    tap(radio);
    EXPECT_EQ(dot.width(), 8);
    EXPECT_EQ(ripples().size(), 1);

    radio->setSelected(false);
    EXPECT_FALSE(dot.visible());
}

TEST_F(ControlSkinTest, APointerThatRestsOnAControlHidesNeitherDotNorThumb) {
    const auto radio = host<RadioButton>();
    const auto slider = host<Slider>();
    slider->setY(200);
    for (const QPointF point : {radio->localToStage({9, 16}), centerOf(*slider)}) {
        tap(point);
        // Moving by one pixel after the tap leaves the pointer resting on the control.
        moveTo(point + QPointF(1, 0));
        wait(1s);
        // Three pixels above the centre is still inside the dot, whose radius is 4. Anything drawn
        // over it for the resting pointer would change the colour.
        EXPECT_EQ(pixel(point - QPointF(0, 3)), BaseColors::primaryColor());
    }
}

TEST_F(ControlSkinTest, ASliderSwapsItsThumbAtZeroAndShowsTheValueWhileDragged) {
    const auto slider = host<Slider>({}, 0, 100);
    const auto& skin = *slider->skinAs<HSliderSkin>();
    EXPECT_TRUE(skin.thumb().skinAs<HSliderThumbSkinZero>());
    EXPECT_EQ(skin.filledTrack().width(), 0);

    // The point lies outside the slider's own box. The ASSERT keeps the next line from using a tip
    // that does not exist.
    press(slider->localToStage({-4, -4}));
    ASSERT_NE(slider->dataTip(), nullptr) << "the thumb's touch area reaches beyond it";
    const double oneDigit = slider->dataTip()->width();
    // The pointer goes beyond the end of the track, so the value stops at 100 and the filled part
    // at 265.
    moveTo(slider->localToStage({400, 10}));
    EXPECT_FALSE(skin.thumb().skinAs<HSliderThumbSkinZero>());
    EXPECT_EQ(skin.filledTrack().width(), 265);
    EXPECT_TRUE(showsText("100"));
    // The tip is measured again as the text grows from one digit to three, and its lower edge
    // stays 11 above the slider.
    EXPECT_GT(slider->dataTip()->width(), oneDigit);
    EXPECT_NEAR(slider->dataTip()->stageBounds().bottom(), slider->y() - 11, 0.01);
    EXPECT_EQ(ripples().size(), 1);

    release(slider->localToStage({400, 10}));
    wait(1s);
    EXPECT_TRUE(ripples().empty());
    // A value set by code swaps the thumb just as dragging does.
    slider->setValue(0);
    EXPECT_TRUE(skin.thumb().skinAs<HSliderThumbSkinZero>());
}

} // namespace
} // namespace fennick::test
