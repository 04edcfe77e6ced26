/*
 * Plays pointer input to buttons, containers, radio buttons, switches and sliders on a stage, and
 * checks their state, their skin and the changes they report. Most tests create a control through
 * showControl(), which gives it a skin that records the states it commits, and read these back
 * with statesOf(). Changes made by code stay silent, so the counted CHANGE events stand for the
 * user's actions alone.
 */
#include "display/controls/ButtonSkinBase.h"
#include "display/controls/RadioButton.h"
#include "display/controls/SkinnableContainer.h"
#include "display/controls/Slider.h"
#include "display/controls/ToggleSwitch.h"
#include "display/elements/Label.h"
#include "support/gui/StageFixture.h"

namespace fennick::display {
namespace {

class RecordingSkin : public SkinBase {
public:
    std::vector<std::string> states;

private:
    void commitCurrentState() override { states.emplace_back(currentState()); }
};

class ControlsTest : public test::StageFixture {
protected:
    template <class T, class... Args>
    std::shared_ptr<T> showControl(Args&&... args) {
        // The column has no gap, so controls of 100 by 40 stack up from the top: the first covers
        // y 0 to 40, the second 40 to 80. The tests rely on this for their pointer positions.
        const auto control = column->add<T>(std::forward<Args>(args)...);
        control->setStyle(Style::SKIN, skinClass<RecordingSkin>());
        control->setSize(100, 40);
        control->addEventListener(ControlEvent::CHANGE, owner, [this] { ++changes; });
        settle();
        return control;
    }

    /// The states that the skin has been through since the last call.
    static std::vector<std::string> statesOf(const SkinnableComponent& control) {
        // Taking the list out leaves an empty one behind, so each check sees only the states since
        // the previous check.
        return std::exchange(control.skinAs<RecordingSkin>()->states, {});
    }

    std::shared_ptr<Group> column = show<VGroup>(ListLayout{.gap = 0});
    int changes = 0;
};

using testing::ElementsAre;

TEST_F(ControlsTest, AButtonIsDownOnlyWhileItsOwnPressIsOverIt) {
    const auto button = showControl<Button>();
    press({50, 20});
    moveTo({50, 200});
    moveTo({50, 30});
    moveTo({50, 200});
    release({50, 200});
    // The first "up" is the state the skin began in. At y = 200 the pointer is off the button,
    // which shows "up" but keeps the press, so coming back to y = 30 shows "down" again.
    EXPECT_THAT(statesOf(*button), ElementsAre("up", "down", "up", "down", "up"));

    // A press that began elsewhere does not push the button down when it is dragged over it.
    drag({50, 200}, {50, 20});
    EXPECT_THAT(statesOf(*button), testing::IsEmpty());

    press({50, 20});
    // Disabling ends the press, so the button comes back as "up" when it is enabled, and the
    // release in between adds no state.
    button->setEnabled(false);
    release({50, 20});
    button->setEnabled(true);
    EXPECT_THAT(statesOf(*button), ElementsAre("down", "up", "disabled", "up"));
}

TEST_F(ControlsTest, TheButtonSkinCentresIconAndLabelAndCutsALabelThatIsTooLong) {
    const auto button = column->add<Button>("Continue");
    button->setStyle(Style::SKIN, skinClass<ButtonSkinBase>());
    button->setIcon(Picture::drawn({20, 20}, [](QPainter&) {}));
    button->setSize(300, 60);
    settle();
    const auto& skin = *button->skinAs<ButtonSkinBase>();
    const QRectF content = skin.iconDisplay()->stageBounds() | skin.labelDisplay().stageBounds();
    // Icon and label are centred as one block, here around the middle of 300 by 60. The tolerance
    // leaves room for rounding.
    EXPECT_LE((content.center() - QPointF(150, 30)).manhattanLength(), 1.5);
    EXPECT_FALSE(skin.labelDisplay().isTruncated());

    button->setWidth(70);
    button->setIcon({});
    settle();
    EXPECT_FALSE(skin.iconDisplay());
    EXPECT_TRUE(button->box().contains(skin.labelDisplay().stageBounds()));
}

TEST_F(ControlsTest, AContainerKeepsItsElementsWhenAStyleExchangesItsSkin) {
    class FramedSkin : public ContainerSkin {
        void createChildren() override { addElement(contentGroup())->setConstraints(Constraints::edges(10)); }
    };
    const auto container = column->add<SkinnableContainer>();
    const auto child = container->add<Group>();
    child->setSize(40, 30);
    container->setStyle(Style::BACKGROUND_COLOR, 0x336699);
    EXPECT_EQ(pixel({20, 20}), 0x336699U);
    // A weak pointer, so that the test itself does not keep the old skin alive and can see it
    // destroyed.
    const std::weak_ptr<SkinBase> firstSkin = weak(container->skin());

    container->setStyle(Style::SKIN, skinClass<FramedSkin>());
    settle();
    EXPECT_TRUE(firstSkin.expired());
    EXPECT_THAT(container->elements(), ElementsAre(child));
    EXPECT_EQ(child->stageBounds(), QRectF(10, 10, 40, 30));
    // The frame adds 10 on each side to the child's 40 by 30, which also places the child at (10,
    // 10).
    EXPECT_EQ(container->size(), QSizeF(60, 50));
}

TEST_F(ControlsTest, ARadioGroupHasOneSelectionAndReportsOnlyTheUsersChanges) {
    const auto group = make<RadioButtonGroup>();
    const auto first = showControl<RadioButton>("52", group, 52);
    const auto second = showControl<RadioButton>("55", group, 55);
    std::vector<int> reported;
    group->addEventListener(ControlEvent::CHANGE, owner, [&] { reported.push_back(group->selectedValue().toInt()); });

    first->setSelected(true);
    tap(second);
    tap(second);
    EXPECT_FALSE(first->selected());
    // The first tap selects on release. The second runs through the pressed state but leaves the
    // button selected, as a radio button cannot be tapped off.
    EXPECT_THAT(statesOf(*second), ElementsAre("up", "down", "upAndSelected", "downAndSelected", "upAndSelected"));

    group->setSelectedValue(52);
    EXPECT_EQ(group->selectedIndex(), 0);
    // No button has the value 0, so this clears the selection.
    group->setSelectedValue(0);
    EXPECT_EQ(group->selection(), nullptr);
    EXPECT_THAT(reported, ElementsAre(55));
    // Only the tap that selected the second button counts. The first button's loss of the
    // selection is not reported as a change of its own.
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, ASwitchIsTappedOrDraggedAndItsThumbSlidesHome) {
    const auto toggle = showControl<ToggleSwitch>();
    tap(toggle);
    EXPECT_TRUE(toggle->selected());
    wait(50ms);
    EXPECT_THAT(toggle->thumbPosition(), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    wait(1s);

    // Twenty pixels are too short a way to switch over, so the thumb slides back to 1.
    drag({90, 20}, {70, 20});
    wait(1s);
    EXPECT_TRUE(toggle->selected());
    EXPECT_EQ(toggle->thumbPosition(), 1);

    // The drag counts by its horizontal way, even though the pointer ends far below the switch.
    drag({90, 20}, {10, 200});
    EXPECT_FALSE(toggle->selected());
    toggle->setSelected(true);
    // The tap and the second drag make two; the short drag and setSelected() add nothing.
    EXPECT_EQ(changes, 2);
}

TEST_F(ControlsTest, ASwitchThatLeavesTheStageInMidDragComesBackAtRest) {
    const auto toggle = showControl<ToggleSwitch>();
    press({10, 20});
    moveTo({90, 20});
    // Removal abandons the drag, so the later release must neither switch it nor leave the thumb
    // halfway.
    toggle->removeFromParent();
    release({90, 20});
    stage().addElement(toggle);
    EXPECT_EQ(toggle->skinState(), "up");
    EXPECT_EQ(toggle->thumbPosition(), 0);
    EXPECT_EQ(changes, 0);
}

// The host gets its thumb and a factory for tips from the skin, so the slider itself knows neither
// the thumb's look nor the tip's.
class SliderSkin : public SkinBase {
    class Tip : public DataTip {
        void setData(const QString& text) override {
            removeAllElements();
            add<Label>(text);
        }
    };

    void createChildren() override {
        const auto thumb = add<Button>();
        thumb->setSize(20, 20);
        hostAs<Slider>().bindParts({thumb, [] { return make<Tip>(); }});
    }
};

TEST_F(ControlsTest, ASliderReportsEachValueThatItSnapsToAndShowsItInATip) {
    const auto slider = showControl<Slider>(5, 30, 5);
    slider->setStyle(Style::SKIN, skinClass<SliderSkin>());
    // The thumb is 20 wide, which leaves 500 pixels for the 25 units from 5 to 30: 20 pixels a
    // unit, 100 from one step to the next.
    slider->setWidth(520);
    std::vector<double> reported;
    slider->addEventListener(ControlEvent::CHANGE, owner, [&] { reported.push_back(slider->value()); });

    slider->setValue(12);
    // 12 snaps to 10, which puts the thumb at 100 to 120, so the press at 115 lands on it.
    EXPECT_EQ(slider->value(), 10);
    press({115, 20});
    for (const double x : {150, 170, 220, 310})
        moveTo({x, 300});
    ASSERT_TRUE(showsText("20"));
    EXPECT_EQ(slider->thumbX(), 300);
    // At 20 the thumb starts at (20 - 5) * 20 = 300, and the tip is centred over its middle, 10
    // further on.
    EXPECT_NEAR(centerOf(*slider->dataTip()).x(), 310, 1);
    EXPECT_EQ(find<Button>(slider.get())->skinState(), "down");

    moveTo({790, 300});
    release({790, 300});
    // Moves that snap to the same value report nothing new, and a pointer far past the end stops
    // at 30. The earlier setValue() is absent because code made that change.
    EXPECT_THAT(reported, ElementsAre(15, 20, 30));
    EXPECT_EQ(stage().popUpLayer().numElements(), 0);
    EXPECT_EQ(find<Button>(slider.get())->skinState(), "up");

    press({10, 20});
    slider->removeFromParent();
    EXPECT_EQ(stage().popUpLayer().numElements(), 0);
}

} // namespace
} // namespace fennick::display
