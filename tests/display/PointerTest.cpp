/*
 * Sends presses, moves, releases and keys to a stage and checks which elements hear of them, and
 * in what order. Listeners write the element's name and the event's name into a shared log, which
 * each test compares as a whole, so an extra event fails as surely as a lost one. Elements that
 * are not watched stay silent in the log even when they are the target. Where earlier events don't
 * matter, a test clears the log first.
 */
#include "display/elements/Shapes.h"
#include "support/gui/StageFixture.h"

#include <QTest>
#include <QWidget>

namespace fennick::display {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QPointF ON_ICON{110, 110};
constexpr QPointF ON_TEXT{160, 110};
// Inside the panel of 400 by 400 but clear of the button, whose icon takes x 100 to 150 and whose
// text takes 150 to 200.
constexpr QPointF ON_PANEL{300, 300};

/// A panel that holds a button made of an icon and a text. Nothing is drawn.
class PointerTest : public test::StageFixture {
protected:
    PointerTest() {
        panel->setSize(400, 400);
        button->setPosition(100, 100);
        icon->setSize(50, 50);
        text->setSize(50, 50);
        // The row has to be laid out before a test starts, or the text would not yet lie beside
        // the icon at x 150.
        settle();
    }

    void watch(const ElementPtr& element, const std::string& name) {
        // The listener copies the name, because it runs long after this call has returned. The
        // event type is referred to by pointer, which the static types outlive.
        for (const auto* type : {&PointerEvent::PRESS, &PointerEvent::MOVE, &PointerEvent::RELEASE,
                                 &PointerEvent::RELEASE_OUTSIDE, &PointerEvent::CLICK})
            element->addEventListener(*type, owner, [=, this] { log.push_back(name + ' ' + std::string(type->name)); });
    }

    // These four are initialised in the order they are declared, each from the one above, so the
    // order must stay.
    std::shared_ptr<Group> panel = stage().add<Group>();
    std::shared_ptr<Group> button = panel->addRow({.gap = 0});
    std::shared_ptr<Rect> icon = button->add<Rect>();
    std::shared_ptr<Rect> text = button->add<Rect>();
    std::vector<std::string> log;
};

TEST_F(PointerTest, EventsBubbleWithThePointInEachTargetsCoordinates) {
    button->setScale(2);
    std::vector<QPointF> points;
    for (const ElementPtr& element : std::vector<ElementPtr>{text, button, panel}) {
        // The element is copied as a plain pointer since the loop and its vector are gone by the
        // time of the tap.
        element->addEventListener(PointerEvent::PRESS, owner, [&, current = element.get()](const PointerEvent& event) {
            EXPECT_EQ(event.targetElement(), text.get());
            EXPECT_EQ(event.currentElement(), current);
            points.push_back(event.localPoint);
        });
    }
    tap({220, 120});
    // At scale 2 the text starts at 100 + 2 * 50 = 200. The tap at 220, 120 is thus 10, 10 in the
    // text and 60, 10 in the button.
    EXPECT_THAT(points, ElementsAre(QPointF(10, 10), QPointF(60, 10), QPointF(220, 120)));
}

TEST_F(PointerTest, SlidingBetweenThePartsOfAButtonStillClicksIt) {
    watch(icon, "icon");
    watch(button, "button");
    press(ON_ICON);
    release(ON_TEXT);
    // The button holds both the pressed and the released part, so it gets the release and the
    // click, while the icon alone was left.
    EXPECT_THAT(log,
                ElementsAre("icon press", "button press", "button release", "icon releaseOutside", "button click"));
}

TEST_F(PointerTest, ThePressedElementGetsTheMovesAndHearsOfAReleaseElsewhere) {
    watch(button, "button");
    moveTo(ON_ICON);
    EXPECT_THAT(log, IsEmpty()) << "no hovering";

    press(ON_ICON);
    moveTo(ON_PANEL);
    release({-50, 9000});
    EXPECT_THAT(log, ElementsAre("button press", "button move", "button releaseOutside"));

    log.clear();
    press(ON_PANEL);
    release(ON_ICON);
    // No click, as the press began outside the button.
    EXPECT_THAT(log, ElementsAre("button release"));
}

TEST_F(PointerTest, ADisabledElementPassesTapsToItsAncestors) {
    watch(icon, "icon");
    watch(button, "button");
    watch(panel, "panel");
    button->setEnabled(false);
    tap(ON_ICON);
    EXPECT_THAT(log, ElementsAre("panel press", "panel release", "panel click"));
}

TEST_F(PointerTest, TheHitAreaIsTheVisibleUnclippedBox) {
    auto overlay = show<Group>();
    overlay->setFullSize();
    settle();
    EXPECT_EQ(stage().elementUnder(ON_ICON), overlay.get());
    // An overlay without children then lets the point through to what lies below.
    overlay->setHitArea(HitArea::CHILDREN);
    EXPECT_EQ(stage().elementUnder(ON_ICON), icon.get());

    icon->setFilters({DropShadow{.blur = 40}});
    // The shadow reaches this point 5 to the left of the icon, but filters do not widen the hit
    // area.
    EXPECT_EQ(stage().elementUnder({95, 110}), panel.get());
    icon->setVisible(false);
    EXPECT_EQ(stage().elementUnder(ON_ICON), button.get());

    // The button now ends at x 155, yet its text at 160 is still hit until the button clips its
    // children.
    button->setWidth(55);
    EXPECT_EQ(stage().elementUnder(ON_TEXT), text.get());
    button->setClipped(true);
    EXPECT_EQ(stage().elementUnder(ON_TEXT), panel.get());
    panel->setHitArea(HitArea::NONE);
    EXPECT_EQ(stage().elementUnder(ON_ICON), &stage());
}

TEST_F(PointerTest, AReleaseMayDestroyItsOwnTree) {
    watch(button, "button");
    button->addEventListener(PointerEvent::RELEASE, owner, [&] { stage().removeAllElements(); });
    const std::weak_ptr gone = panel;
    // The stage must be the last owner of the tree, or removing the elements in the listener would
    // destroy nothing and the weak pointer would not expire.
    panel = button = nullptr;
    icon = text = nullptr;

    tap(ON_ICON);
    EXPECT_THAT(log, ElementsAre("button press", "button release"));
    EXPECT_TRUE(gone.expired());
}

TEST_F(PointerTest, AnAncestorThatTakesOverThePressLeavesNoClick) {
    watch(button, "button");
    watch(panel, "panel");
    press(ON_ICON);
    log.clear();
    stage().takeOverPress(*panel);
    moveTo(ON_TEXT);
    release(ON_TEXT);
    // The button loses the press at once, before the next move. The panel receives the rest but no
    // click, even though press and release both lie on it.
    EXPECT_THAT(log, ElementsAre("button releaseOutside", "panel move", "panel release"));
}

TEST_F(PointerTest, LosingTheWindowCancelsThePress) {
    watch(button, "button");
    press(ON_ICON);
    QEvent deactivation(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&stage().widget(), &deactivation);
    release(ON_ICON);
    EXPECT_THAT(log, ElementsAre("button press", "button releaseOutside"));
}

TEST_F(PointerTest, ADoubleClickIsTwoTapsAndOtherButtonsDoNothing) {
    watch(button, "button");
    QWindow* window = stage().widget().windowHandle();
    QTest::mouseClick(window, Qt::RightButton, {}, ON_ICON.toPoint());
    // Qt reports the second press of a double click as an event of its own kind, which has to
    // count as an ordinary press. These clicks go to the native window rather than through the
    // fixture's helpers.
    QTest::mouseDClick(window, Qt::LeftButton, {}, ON_ICON.toPoint());
    EXPECT_THAT(log, ElementsAre("button press", "button release", "button click", "button press", "button release",
                                 "button click"));
}

TEST_F(PointerTest, KeysBubbleFromTheFocusWhichAPressLeavesAlone) {
    stage().addEventListener(KeyEvent::KEY_DOWN, owner, [&](const KeyEvent& event) {
        log.push_back(std::string(event.isBackKey() ? "back" : "key") + (event.target == icon.get() ? " on icon" : ""));
    });
    button->addEventListener(FocusEvent::FOCUS_IN, owner, [&] { log.emplace_back("in"); });
    button->addEventListener(FocusEvent::FOCUS_OUT, owner, [&] { log.emplace_back("out"); });

    // A disabled element can still hold the focus and be the target of keys. The tap on the text
    // does not move the focus away.
    icon->setEnabled(false);
    icon->setFocus();
    tap(ON_TEXT);
    pressKey(Qt::Key_A);
    // Taking the button out of the stage takes the focus from the icon within, so the back key no
    // longer has the icon as its target.
    button->removeFromParent();
    pressBack();
    EXPECT_THAT(log, ElementsAre("in", "key on icon", "out", "back"));
}

} // namespace

} // namespace fennick::display
