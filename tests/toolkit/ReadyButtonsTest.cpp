/*
 * Checks the ready-made buttons: their sizes, labels and colours, how buttons join into a group,
 * and the counter that holds back the close button. Buttons are shown on a stage and then pressed
 * or tapped, and their state is read from the button or from the visible texts. The counter tests
 * move a simulated clock forward with wait(), so each step falls at a known time. They also look
 * at pending tasks, because a timer must not outlive its owner.
 */
#include "support/gui/StageFixture.h"
#include "toolkit/badges/CounterSticker.h"
#include "toolkit/buttons/AccountButtons.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/buttons/ButtonGroup.h"
#include "toolkit/buttons/CloseButton.h"
#include "toolkit/buttons/CounterTimer.h"
#include "toolkit/shapes/BackgroundFill.h"

namespace fennick::toolkit {
namespace {

using namespace display;
using foundation::BaseColors;

using ReadyButtonsTest = test::StageFixture;

TEST_F(ReadyButtonsTest, TheButtonsAreAsLargeAsTheyTellTheirOwners) {
    openStage(tools::PHONE_PORTRAIT);
    EXPECT_EQ(show<AuthenticationButton>(600)->size(), QSizeF(600, 108));
    EXPECT_EQ(show<UserAccountButton>()->size(), QSizeF(108, 108));
    EXPECT_EQ(show<SendMessageButton>()->size(), QSizeF(132, 132));
    // Owners plan their layout with these static sizes, so they must agree with the buttons
    // measured above.
    EXPECT_EQ(AuthenticationButton::buttonHeight(), 108);
    EXPECT_EQ(SendMessageButton::buttonSize(), 132);
}

TEST_F(ReadyButtonsTest, TheRefillButtonShowsACountInABadgeThatAPressLeavesAlone) {
    EXPECT_NE(make<SmallRefillButton>(0)->symbolImage(), nullptr);

    const auto button = show<SmallRefillButton>(3);
    // The button is held down and not released, because a press could tint the symbol.
    press(centerOf(*button));
    // The count is joined to the multiplication sign by a narrow no-break space, so the two cannot
    // be parted at a line end.
    EXPECT_EQ(texts(), QStringList({"Refill", u"3\u202F\u00D7"_qs}));
    EXPECT_FALSE(button->symbol()->tint());
    EXPECT_FALSE(find<CounterSticker>()->label()->isTruncated());
}

TEST_F(ReadyButtonsTest, TheAuthenticationButtonTogglesItsOffer) {
    const auto button = show<AuthenticationButton>(200);
    EXPECT_FALSE(button->enabled());
    for (const bool offersSignOn : {true, false, true}) {
        EXPECT_EQ(button->signedOn(), offersSignOn);
        EXPECT_TRUE(showsText(offersSignOn ? "Sign on" : "Sign off"));
        // Toggling changes the offer even though the button is still disabled.
        button->toggle();
    }
}

TEST_F(ReadyButtonsTest, TheAccountButtonShowsAWholeInitialUntilItIsReset) {
    const auto button = show<UserAccountButton>();
    // The initial is one whole character in upper case. The fox takes two UTF-16 units, so the
    // first QChar alone would be half of it. An empty name leaves the label blank but still hides
    // the symbol.
    for (const auto& [name, initial] : {std::pair{"anna", "A"}, {"émile", "É"}, {"🦊x", "🦊"}, {"", ""}}) {
        button->showOnlyTheLabel(name);
        EXPECT_EQ(button->label()->text(), initial);
        EXPECT_FALSE(button->symbol()->visible());
    }
    button->setEnabled(true);
    // Resetting also takes back the enabling from the line before.
    button->reset();
    EXPECT_FALSE(button->enabled());
    EXPECT_FALSE(button->label()->visible());
    EXPECT_TRUE(button->symbol()->visible());
}

TEST_F(ReadyButtonsTest, AnErrorShownBeforeCreationOutlastsAPress) {
    // Added without settling, so the error colour is set before the button has built its parts and
    // must be remembered until then.
    const auto button = stage().add<UserAccountButton>();
    button->setEnabled(true);
    button->updateBackgroundColor(true);
    settle();
    // A press changes the background for a moment. Afterwards the button must return to the error
    // colour and not to its usual one.
    tap(button);
    EXPECT_EQ(button->background()->fill(), Fill(BackgroundFill::authenticationButton(BaseColors::DARK_RED)));
}

TEST_F(ReadyButtonsTest, AGroupRoundsOnlyItsOuterCorners) {
    const auto group = show<ButtonGroup>(SegmentColors{}, 4);
    const auto addItem = [&] {
        group->addItem(make<ButtonGroupItem>(group->colors(), "x", Symbols::PLUS, 0, LabelPosition::RIGHT));
    };
    const auto radiiAt = [&](int index) { return group->getItemAt(index)->background()->radii(); };
    addItem();
    // A single item is the first and the last at once, so all four corners are round. Further
    // items take the right corners from it, and the one in the middle has none.
    EXPECT_EQ(radiiAt(0), CornerRadii::all(4));
    addItem();
    addItem();
    EXPECT_EQ(radiiAt(0), (CornerRadii{.topLeft = 4, .bottomLeft = 4}));
    EXPECT_EQ(radiiAt(1), CornerRadii{});
    EXPECT_EQ(radiiAt(2), (CornerRadii{.topRight = 4, .bottomRight = 4}));
}

TEST_F(ReadyButtonsTest, TheMonthlySwitchReportsOnlyAChangedSelection) {
    loadLanguage();
    const auto group = show<OverallAndMonthlyButtonGroup>();
    group->create();
    settle();
    std::vector<int> reported;
    group->addEventListener(ButtonGroup::ITEM_CLICK, owner, [&] { reported.push_back(group->selectedIndex()); });

    // This item is selected from the start, so the tap changes nothing and is not reported.
    ASSERT_TRUE(tapText("Overall"));
    EXPECT_EQ(group->getItemAt(0)->background()->solidFill(), SolidColor{BaseColors::lightColor()});
    ASSERT_TRUE(tapText("June 2026"));
    group->setEnablingOfItems(false);
    // The items are disabled now, so this tap must change nothing, whether or not the text is
    // found.
    tapText("Overall");

    // Of the three taps only the one on the month changed the selection, to index 1.
    EXPECT_EQ(reported, std::vector{1});
    EXPECT_EQ(group->getItemAt(0)->background()->solidFill(), SolidColor{BaseColors::PALE_GREY});
    EXPECT_EQ(group->getItemAt(0)->label()->color(), BaseColors::lightColor());
    EXPECT_EQ(group->getItemAt(1)->background()->solidFill(), SolidColor{BaseColors::lightColor()});
    EXPECT_EQ(group->getItemAt(1)->label()->color(), BaseColors::WHITE);
}

TEST_F(ReadyButtonsTest, TheCloseButtonCountsDownAtItsOwnSizeBeforeItCanBeClicked) {
    const auto button = show<CloseButton>();
    int clicks = 0;
    button->addEventListener(CloseButton::CLICK_BUTTON, owner, [&] { ++clicks; });

    button->startCounter();
    settle();
    for (const char* count : {"5", "4", "3", "2", "1"}) {
        EXPECT_EQ(texts(), QStringList{count});
        EXPECT_EQ(button->size(), QSizeF(36, 36));
        // Each tap during the countdown is ignored, which the zero clicks below confirm.
        tap(button);
        wait(1s);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(texts(), QStringList{});
    EXPECT_EQ(button->size(), QSizeF(36, 36));

    // Start and end are equal, so there is nothing to count down and the button can be clicked at
    // once.
    button->startCounter(2, 2);
    tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ReadyButtonsTest, LeavingDuringACountdownLeavesNoTimerRunning) {
    const auto button = show<CloseButton>();
    button->startCounter();
    // The countdown has only just begun, so removing the button has to cancel its next step.
    button->removeFromParent();
    // The timer is dropped at the end of this statement while it is running, and must take its
    // scheduled step with it.
    make<CounterTimer>(1s, 5, 0)->start();
    wait(100ms);
    EXPECT_EQ(clock.pendingTasks(), 0);
}

TEST_F(ReadyButtonsTest, AStoppedCounterGoesOnFromWhereItStandsAndEqualEndsNeverStopIt) {
    const auto timer = make<CounterTimer>(1s, 5, 0);
    const auto endless = make<CounterTimer>(1s, 2, 2);
    std::vector<int> stoppedAt;
    for (const auto& each : {timer, endless}) {
        each->addEventListener(CounterTimer::TIMER_STOP, owner,
                               [&, &stopped = *each] { stoppedAt.push_back(stopped.counter()); });
        each->start();
    }
    wait(2s);
    timer->stop();
    wait(5s);
    timer->start();
    wait(3s);
    // The first timer stands at 5 - 2 = 3 when it is stopped, and the 5 seconds of rest do not
    // count. Three more seconds bring it to 0, where it stops by itself. The endless one never
    // reports.
    EXPECT_EQ(stoppedAt, (std::vector{3, 0}));
    EXPECT_EQ(endless->label()->text(), "2");
}

TEST_F(ReadyButtonsTest, TheCounterStopsBeforeItWritesItsLastValueEvenIfItIsDroppedThen) {
    auto timer = make<CounterTimer>(50ms, 0, 3);
    timer->unit = " pt";
    timer->unitPlural = " pts";
    // The label is held separately, because the timer is gone before the last value is written.
    const auto label = timer->label();
    QStringList log;
    timer->addEventListener(CounterTimer::TIMER_UPDATE, owner, [&] { log << "update"; });
    timer->addEventListener(CounterTimer::TIMER_STOP, owner, [&] {
        log << "stop at " + label->text();
        // Drops the last reference to the timer from within its own event; the final write to the
        // label must still succeed.
        timer.reset();
    });

    timer->start();
    for (int step = 0; step < 5; ++step) {
        log << label->text();
        wait(50ms);
    }
    // The last step sends the stop instead of an update, and while the label still reads 2 pts.
    // Only then does 3 pts appear, and it stays. The singular unit is used for 1 alone, so 0 takes
    // the plural.
    EXPECT_EQ(log.join(", "), "0 pts, update, 1 pt, update, 2 pts, stop at 2 pts, 3 pts, 3 pts");
}

} // namespace
} // namespace fennick::toolkit
