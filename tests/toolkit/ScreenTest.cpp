/*
 * Drives whole screens through the navigator and checks what is then on the stage: texts, pixels,
 * bounds and whether the ad shows. A test pushes screens, acts on them by touch or by call, and
 * lets the layout or the clock move on with settle() or wait() before it looks. The expected
 * bounds rest on a stage of 800 by 480, which rotate() and resize() change. Several tests keep the
 * handle of a screen that has already been left, to check that late calls on it change nothing.
 */
#include "display/controls/Scroller.h"
#include "support/gui/ScreenFixture.h"
#include "toolkit/animations/BusyIndicatorGroup.h"
#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/frame/HBannerBar.h"
#include "toolkit/frame/TopBar.h"
#include "toolkit/popups/SaveFailureWarning.h"
#include "toolkit/popups/Warning.h"

namespace fennick::toolkit {
namespace {

using namespace display;
using foundation::BaseColors;

using ScreenTest = test::ScreenFixture;

// Failures are kept apart by file: two noted together are shown one after the other, in the order
// in which they were noted.
TEST_F(ScreenTest, AFailedSaveIsToldOnceOverWhicheverScreenIsUpUntilTheWarningIsClosed) {
    using foundation::SavedFile;
    using foundation::SaveFailures;
    const QString game = "The game could not be saved!";
    const QString settings = "The settings could not be saved!";
    SaveFailureWarning::install();
    push();

    // The flag tells whether the write succeeded, so false is a failure and true, as used further
    // down, a success.
    SaveFailures::note(SavedFile::GAME, false);
    SaveFailures::note(SavedFile::SETTINGS, false);
    wait(1s);
    EXPECT_TRUE(showsText(game));
    // Saved just before the screen goes, as most saves are: the next one takes the warning over.
    push();
    // Looked at without a wait after the push: the new screen has to show the warning at once, not
    // after a delay.
    EXPECT_TRUE(showsText(game));
    tapText("OK");
    wait(1s);
    EXPECT_FALSE(showsText(game));
    EXPECT_TRUE(showsText(settings));
    tapText("OK");
    wait(1s);
    EXPECT_FALSE(showsText(settings));

    // Told: until the file has been written again.
    SaveFailures::note(SavedFile::GAME, false);
    wait(1s);
    EXPECT_FALSE(showsText(game));
    // A success ends the silence for this file. Without it the failure on the next line would stay
    // untold, as the check above has just shown.
    SaveFailures::note(SavedFile::GAME, true);
    SaveFailures::note(SavedFile::GAME, false);
    wait(1s);
    EXPECT_TRUE(showsText(game));
}

// Three screens are pushed, so one pop leaves 2 and the next one 1.
TEST_F(ScreenTest, ADoubleTapOnBackPopsOneScreen) {
    push();
    push();
    // The point is taken once, before the first tap, because the button belongs to the screen that
    // the tap removes. The second tap then hits whatever lies there on the screen below.
    const QPointF back = centerOf(push()->topBar().button());
    tap(back);
    wait(150ms);
    tap(back);
    EXPECT_EQ(navigator->length(), 2);

    // With the 150 ms above, 450 ms have passed since the first tap, and a tap on the same spot
    // counts again.
    wait(300ms);
    tap(back);
    EXPECT_EQ(navigator->length(), 1);
}

// This action does not leave the screen, so the same button can be tapped again. Even after a full
// second the second tap must not start the action anew, which a mere double tap guard would allow.
TEST_F(ScreenTest, ABackActionThatTakesItsTimeRunsOnce) {
    const auto screen = push();
    int clicks = 0;
    screen->viewContainer().setTopBarClick({owner, [&] { ++clicks; }});
    tap(screen->topBar().button());
    wait(1s);
    tap(screen->topBar().button());
    EXPECT_EQ(clicks, 1);
}

// The press starts on the button and ends far to its right. It must not pop the screen, and it
// must not use up the button either, hence the check that it is still enabled.
TEST_F(ScreenTest, ReleasingBesideTheBackButtonKeepsTheScreen) {
    push();
    const auto screen = push({.title = "Title"});
    drag(centerOf(screen->topBar().button()), {700, 20});
    EXPECT_EQ(navigator->length(), 2);
    EXPECT_TRUE(screen->topBar().button().enabled());
}

TEST_F(ScreenTest, TheTitleFollowsTheLanguageAndEndsWithinTheBar) {
    const auto screen = push({.title = "DatePrompt"});
    loadLanguage();
    // The screen was built before the language was loaded, so its title is brought up to date by
    // this call.
    screen->viewContainer().updateTitleTranslation();
    EXPECT_TRUE(showsText("dd/mm/yyyy"));

    // 60 times 5 characters make a title of 300, far too long for 800. The button has to end
    // within the stage, and the bar may not grow to hold more lines.
    screen->viewContainer().setTranslatedTitle(QString("long ").repeated(60));
    const double height = screen->topBar().height();
    settle();
    EXPECT_LE(screen->topBar().button().stageBounds().right(), 800);
    EXPECT_EQ(screen->topBar().height(), height);
}

// The inset may be applied by one layer only. Counted twice, a cut-out of 40 on the left would
// move the content to 80.
TEST_F(ScreenTest, ACutOutIsAvoidedOnceOnWhicheverEdgeItLies) {
    setNotch(Qt::LeftEdge, 40);
    const auto screen = push();
    const TopBar& bar = screen->topBar();
    // The content starts at 40 and keeps 800 - 40 = 760 of the width; its top lies right below the
    // bar.
    EXPECT_EQ(screen->content().stageBounds(), QRectF(40, bar.height(), 760, 480 - bar.height()));
    EXPECT_EQ(screen->contentContainer().safeWidth(), 760);
    // 40 for the cut-out and 2 that the button keeps from the edge of the bar.
    EXPECT_EQ(bar.button().stageBounds().left(), 42);
    // This point lies inside the cut-out's strip, which has to be painted although no content
    // reaches it.
    EXPECT_EQ(pixel({1, 1}), BaseColors::darkColor());

    setNotch(Qt::TopEdge, 40);
    // After the move to the top the left edge must be back at 0 and the width at the full 810, so
    // nothing of the former inset may remain.
    resize(810, 480);
    EXPECT_EQ(screen->content().stageBounds(), QRectF(0, 40 + bar.height(), 810, 440 - bar.height()));
    // The shadow begins where the content begins, so it falls on the content's first 5 units and
    // takes no height from it.
    EXPECT_EQ(bar.shadow()->stageBounds(), QRectF(0, 40 + bar.height(), 810, 5));
}

TEST_F(ScreenTest, TheBannerStripOrElseThePaddingCoversACutOutAtTheBottom) {
    setNotch(Qt::BottomEdge, 70);
    // The screen asks for a banner, but no ads are on: there is no strip, and padding alone covers
    // the 70.
    EXPECT_EQ(push({.hasAdBanner = true})->content().stageBounds().bottom(), 480 - 70);
    EXPECT_FALSE(BannerAdHandler::bannerBar());

    showAds();
    EXPECT_EQ(push()->content().stageBounds().bottom(), 480 - 70);
    const auto screen = push({.hasAdBanner = true});
    // The strip is as high as the ad or the cut-out, whichever is more, plus a separator line of
    // 1. Here that is 70 + 1 = 71; with the cut-out of 30 below, the ad's 50 wins and gives 51.
    // The two pixel checks look at the separator in the top row and at the ground in the bottom
    // row.
    EXPECT_EQ(screen->content().stageBounds().bottom(), 480 - 71);
    EXPECT_EQ(BannerAdHandler::bannerBar()->stageBounds(), QRectF(0, 480 - 71, 800, 71));
    EXPECT_EQ(pixel({400, 480 - 71}), BaseColors::LIGHT_GREY);
    EXPECT_EQ(pixel({400, 479}), BaseColors::PALE_GREY);

    setNotch(Qt::BottomEdge, 30);
    resize(810, 480);
    EXPECT_EQ(screen->content().stageBounds().bottom(), 480 - 51);
}

TEST_F(ScreenTest, AFormCanAlwaysBeScrolledAndLongContentScrollsToItsEnd) {
    showAds();
    EXPECT_EQ(push({.hasAdBanner = true})->scroller().maxScrollPosition().y(), 0);
    const auto form = push({.hasAdBanner = true, .alwaysScrollable = true});
    // A form that fits its screen still gets a scroll range of 1, whereas the plain screen above
    // has 0. The range must not change when the stage is turned.
    EXPECT_EQ(form->scroller().maxScrollPosition().y(), 1);
    rotate();
    EXPECT_EQ(form->scroller().maxScrollPosition().y(), 1);

    const auto last = form->content().add<VContent>();
    last->setHeight(2000);
    settle();
    form->contentContainer().scrollToTheBottom();
    // After the turn the stage is 800 high, and the strip without a cut-out takes 50 + 1 of it.
    EXPECT_NEAR(last->stageBounds().bottom(), 800 - 51, 0.5);

    const double end = form->scroller().verticalScrollPosition();
    // The position may be set past the end; the call for the closed keyboard has to bring it back
    // to exactly the end.
    form->scroller().setVerticalScrollPosition(end + 300);
    form->contentContainer().scrollAfterSoftKeyboardIsDeactivated();
    EXPECT_EQ(form->scroller().verticalScrollPosition(), end);
}

// Several reasons can keep the ad away at once, and it may return only when the last of them is
// gone.
TEST_F(ScreenTest, TheAdIsAwayWhileTheScreenIsDarkenedBusyOrLeft) {
    const auto& banner = showAds();
    push();
    const auto screen = push({.hasAdBanner = true});
    EXPECT_TRUE(banner.showing);

    const auto warning = make<Warning>("Careful");
    screen->showBusyIndicator();
    EXPECT_FALSE(banner.showing);
    // The pop-up opens while the screen is still busy, so the two reasons overlap: ending the busy
    // state alone must not bring the ad back. The strip stays visible meanwhile.
    screen->openPopup(warning);
    screen->hideBusyIndicator();
    EXPECT_FALSE(banner.showing);
    EXPECT_TRUE(BannerAdHandler::bannerBar()->visible());
    warning->close();
    EXPECT_TRUE(banner.showing);
    screen->viewContainer().hideAdBanner();
    // With no pop-up open and nothing busy, undoing the darkening also brings back an ad that was
    // hidden directly.
    screen->viewContainer().undoDarkenView();
    EXPECT_TRUE(banner.showing);

    pressBack();
    EXPECT_FALSE(banner.showing);
    // The screen has been left, so its request must not put an ad over the screen now on top,
    // which was pushed without a banner.
    screen->viewContainer().showAdBanner();
    EXPECT_FALSE(banner.showing);
}

TEST_F(ScreenTest, TheBusyIndicatorStandsInForTheContent) {
    const auto screen = push();
    screen->showBusyIndicator();
    // Calls do not add up: a second one makes no second indicator, and a single hide further down
    // ends the state.
    screen->showBusyIndicator();
    settle();
    ASSERT_EQ(findAll<BusyIndicatorGroup>().size(), 1);
    EXPECT_EQ(find<BusyIndicatorGroup>()->stageBounds(), screen->scroller().stageBounds());
    EXPECT_TRUE(showsText("Please wait..."));
    EXPECT_FALSE(showsText("Content"));

    screen->hideBusyIndicator();
    settle();
    EXPECT_FALSE(find<BusyIndicatorGroup>());
    EXPECT_EQ(screen->content().stageBounds(), screen->scroller().stageBounds());
    EXPECT_TRUE(showsText("Content"));
}

TEST_F(ScreenTest, AScreenLeftWhileBusyStopsItsTimerAndLeavesTheNextScreenAlone) {
    const auto& banner = showAds();
    push();
    const auto left = push({.hasAdBanner = true});
    left->showBusyIndicator();
    pressBack();
    wait(1s);
    // A timer left running by the indicator would still count as a pending task here.
    EXPECT_EQ(clock.pendingTasks(), 0);

    push({.hasAdBanner = true})->showBusyIndicator();
    const auto* indicator = BusyIndicatorGroup::instance();
    // The screen already left shares BusyIndicatorGroup::instance() with the one now up. Its late
    // calls may neither replace nor remove that indicator, which is why the pointer is compared
    // below and not just the presence of a group.
    left->showBusyIndicator();
    left->hideBusyIndicator();
    left->showWarning("Too late");
    settle();
    EXPECT_EQ(find<BusyIndicatorGroup>().get(), indicator);
    EXPECT_FALSE(banner.showing);
    EXPECT_FALSE(showsText("Too late"));
}

// createContent() runs while the screen is still being built, so both calls come before the push
// has finished.
TEST_F(ScreenTest, AScreenMayBeBusyAndOpenAPopUpWhileItIsBuilt) {
    struct Eager : Screen {
        Eager() : Screen({.hasAdBanner = true}) {}
        void createContent() override {
            showBusyIndicator();
            showWarning("At once");
        }
    };
    const auto& banner = showAds();
    navigator->pushView<Eager>();
    settle();
    // Closing the warning must leave the busy state as it is, and that alone still keeps the ad
    // away.
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(showsText("Please wait..."));
    EXPECT_FALSE(banner.showing);
}

TEST_F(ScreenTest, ABlockPadsItsContentAndKeepsItsHeightWithoutItsSeparator) {
    const auto block = push()->content().add<HContent>();
    const auto child = block->add<Group>();
    child->setSize(10, 10);
    settle();
    const QRectF bounds = block->stageBounds();
    // Half a unit above the lower edge is the middle of the separator, which is 1 high.
    const QPointF separator(400, bounds.bottom() - 0.5);
    // The height is 10 for the child, 16 of padding above and below, and 1 for the separator: 43.
    EXPECT_EQ(bounds.size(), QSizeF(800, 10 + 2 * 16 + 1));
    EXPECT_EQ(child->stageBounds().topLeft() - bounds.topLeft(), QPointF(24, 16));
    EXPECT_EQ(pixel(separator), 0xE0E0E0);

    // The line goes but its room stays, so the bounds are equal and the block's own ground shows
    // in that row.
    block->hideSpacer();
    block->setBackgroundColor(BaseColors::YELLOW);
    settle();
    EXPECT_EQ(block->stageBounds(), bounds);
    EXPECT_EQ(pixel(separator), BaseColors::YELLOW);
}

// Asking for a vertical layout leaves the padding of 40 in place, whereas the change to a row
// starts with a padding of 0.
TEST_F(ScreenTest, AContentContainerKeepsALayoutOfTheKindAskedFor) {
    const auto container = make<ContentContainer>();
    container->setPaddingLeft(40);
    container->setVerticalLayout();
    EXPECT_EQ(container->padding().left, 40);
    container->setHorizontalLayout();
    EXPECT_EQ(container->arrangement(), Arrangement::ROW);
    EXPECT_EQ(container->padding().left, 0);
}

} // namespace
} // namespace fennick::toolkit
