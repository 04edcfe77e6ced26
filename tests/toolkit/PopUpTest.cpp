/*
 * Opens pop-ups over a screen with an ad banner and checks their place, their contents and the
 * darkened layer behind them. The stage starts at 800 x 480, and most expected bounds follow from
 * centring in it or in its turned or resized form. A pop-up closes by its button, by close() or by
 * being dismissed, and the handler given on opening runs only in some of these cases. All modal
 * pop-ups share a single layer, which also decides whether the banner shows.
 */
#include "support/gui/ScreenFixture.h"
#include "toolkit/popups/ServerConnectionProblem.h"
#include "toolkit/popups/Warning.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::toolkit {
namespace {

using namespace display;

class PopUpTest : public test::ScreenFixture {
protected:
    template <class T, class... Args>
    std::shared_ptr<T> open(Args&&... args) {
        auto popup = make<T>(std::forward<Args>(args)...);
        screen->openPopup(popup);
        // Opening takes time, so the bounds are measured only once the pop-up has come to rest.
        wait(1s);
        return popup;
    }

    // Members are initialised in this order, so ads are switched on before the screen that carries
    // the banner is pushed.
    test::RecordingBanner& banner = showAds();
    std::shared_ptr<test::SampleScreen> screen = push({.hasAdBanner = true});
};

TEST_F(PopUpTest, AWarningIsSizedAndCentredForEachOrientation) {
    const auto warning = open<Warning>("Careful");
    // Centred on 800 x 480: (800 - 480) / 2 = 160 and (480 - 200) / 2 = 140.
    EXPECT_EQ(warning->stageBounds(), QRectF(160, 140, 480, 200));
    EXPECT_EQ(warning->background().stageBounds(), warning->stageBounds());
    EXPECT_EQ(warning->background().radii().topLeft, 12);

    rotate();
    // In portrait it takes the full width of 480 and is 400 high, so its top is (800 - 400) / 2 =
    // 200. As it touches both sides, its corners are square.
    EXPECT_EQ(warning->stageBounds(), QRectF(0, 200, 480, 400));
    EXPECT_EQ(warning->background().radii().topLeft, 0);

    resize(480, 320);
    // Too narrow for 480, so a margin of 16 remains on each side: 480 - 2 * 16 = 448.
    EXPECT_EQ(warning->stageBounds(), QRectF(16, 60, 448, 200));

    setNotch(Qt::LeftEdge, 40);
    resize(800, 480);
    // The cut-out leaves 760 of the width, and the pop-up is centred in that: 40 + (760 - 480) / 2
    // = 180.
    EXPECT_EQ(warning->stageBounds(), QRectF(180, 140, 480, 200));
    wait(1s);
    EXPECT_EQ(clock.pendingTasks(), 0);
}

TEST_F(PopUpTest, TheFullFormLeavesOnlyAMargin) {
    struct Large : CenteredCallout {
        Large() : CenteredCallout(Form::FULL) {}
    };
    EXPECT_EQ(open<Large>()->stageBounds(), QRectF(16, 16, 768, 448));
}

TEST_F(PopUpTest, ALongMessageWrapsWithinThePopUp) {
    const auto warning = open<Warning>(QString("A long message. ").repeated(8));
    // The second round repeats the checks after a rotation while the pop-up is open.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_TRUE(warning->stageBounds().contains(warning->messageLabel().stageBounds()));
        EXPECT_FALSE(warning->messageLabel().isTruncated());
        EXPECT_LE(warning->messageLabel().stageBounds().bottom(), warning->buttonOk().stageBounds().top());
        rotate();
    }
}

TEST_F(PopUpTest, AWarningKeepsItsSignInFrontOfItsTextInPortraitToo) {
    rotate();
    const auto warning = open<Warning>("Careful");
    EXPECT_LT(find<Image>(warning.get())->stageBounds().right(), warning->messageLabel().stageBounds().left());
}

TEST_F(PopUpTest, ALargeSymbolStandsAboveItsMessageOnlyWhereBothFit) {
    const auto popup = open<MessageCallout>("A message that takes two lines in a narrow window.");
    const auto symbol = Symbols::createAndScale(Symbols::ADVERTISEMENT, Symbols::SCALE_FACTOR_3XL);
    popup->setSymbol(symbol);
    const auto button = popup->addButton("OK", 120);

    // Tall enough for the symbol and the message above each other. In the lower window that
    // follows, only their fitting in is required, not their arrangement.
    resize(360, 640);
    EXPECT_LT(symbol->stageBounds().bottom(), popup->messageLabel().stageBounds().top());
    resize(360, 360);
    const QRectF content = symbol->stageBounds() | popup->messageLabel().stageBounds();
    EXPECT_TRUE(popup->stageBounds().contains(content | button->stageBounds()));
    EXPECT_LE(content.bottom(), button->stageBounds().top());
    EXPECT_FALSE(popup->messageLabel().isTruncated());
}

TEST_F(PopUpTest, TheShadowFollowsTheRoundedCorners) {
    const QRectF bounds = open<Warning>("Careful")->stageBounds();
    // Taken 60 to the left of the pop-up, on the same darkened ground but away from its shadow.
    const Rgb unshaded = pixel({100, bounds.bottom()});
    // The corner has a radius of 12. A point 2 inside both edges is about 14 from the centre of
    // its arc, so it lies outside the rounding and shows the ground with the shadow on it.
    EXPECT_LT(qGray(pixel(bounds.bottomLeft() + QPointF(2, -2))), qGray(unshaded) - 5);
}

TEST_F(PopUpTest, StackedPopUpsShareOneLayerThatGoesWithTheLast) {
    const Rgb undarkened = pixel({10, 400});
    const auto lower = open<Warning>("Lower");
    const auto upper = open<Warning>("Upper");
    // Opening a pop-up that is already open must not count twice, or the layer would outlast the
    // last close.
    screen->openPopup(upper);
    EXPECT_EQ(findAll<DarkenedBackground>().size(), 1);

    upper->close();
    wait(1s);
    // The lower pop-up is still open, so the ground stays dark and the banner hidden.
    EXPECT_NE(pixel({10, 400}), undarkened);
    EXPECT_FALSE(banner.showing);

    tap(lower->buttonOk());
    wait(1s);
    EXPECT_FALSE(find<Warning>());
    EXPECT_EQ(pixel({10, 400}), undarkened);
    EXPECT_TRUE(banner.showing);
}

TEST_F(PopUpTest, ANonModalPopUpNeitherDarkensNorUndoesTheDarkening) {
    const auto chat = make<Warning>("Chat");
    // No handler is given, and false makes the pop-up non-modal.
    screen->openPopup(chat, {}, false);
    EXPECT_FALSE(find<DarkenedBackground>());

    open<Warning>("Modal");
    // Closing the chat must not take away the layer that belongs to the modal warning.
    chat->close();
    EXPECT_TRUE(find<DarkenedBackground>());
}

TEST_F(PopUpTest, ADismissedPopUpRunsNoHandler) {
    const auto warning = make<Warning>("Careful");
    screen->openPopup(warning, {owner.get(), [] { FAIL(); }});
    // Dismissing differs from closing: the handler, which would fail the test, is not called, and
    // the layer goes at once without any wait.
    screen->viewContainerBase().dismissPopup(*warning);
    EXPECT_FALSE(warning->isOpen());
    EXPECT_FALSE(find<DarkenedBackground>());
}

TEST_F(PopUpTest, AConnectionProblemReportsTheChoiceOncePerOpening) {
    using Problem = ServerConnectionProblem;
    const auto problem = make<Problem>(Problem::SCORE_UPDATING);
    std::vector<Problem::Request> choices;
    const auto answer = [&](const QString& button) {
        // The same pop-up is opened three times, each time with a new handler. If an old one
        // stayed attached, more than three choices would be recorded.
        screen->openPopup(problem, {owner.get(), [&](const PopUpEvent& closed) {
                                        // The layer must be gone before the handler runs, so that
                                        // the handler can open something new.
                                        EXPECT_FALSE(screen->viewContainer().darkened());
                                        choices.push_back(Problem::choiceOf(closed));
                                    }});
        wait(1s);
        EXPECT_TRUE(showsText("There was a problem with the server connection!"));
        EXPECT_TRUE(tapText(button));
        wait(1s);
    };

    answer("Repeat");
    answer("Cancel");
    // Repeat reports the type that is set at that moment, so the change shows up in the next
    // answer.
    problem->typeOfRequest = Problem::MESSAGE_CREATION;
    answer("Repeat");
    EXPECT_EQ(choices, (std::vector{Problem::SCORE_UPDATING, Problem::CANCEL, Problem::MESSAGE_CREATION}));
}

TEST_F(PopUpTest, AHandlerMayOpenItsPopUpAgain) {
    const auto warning = make<Warning>("Again");
    // The handler opens the same pop-up while it is still being closed, and this time without a
    // handler. The rest of the closing must not remove it or its layer, and the second OK ends it
    // for good.
    screen->openPopup(warning, {owner.get(), [&] { screen->openPopup(warning); }});
    settle();
    tap(warning->buttonOk());
    wait(1s);
    EXPECT_TRUE(showsText("Again"));
    EXPECT_TRUE(find<DarkenedBackground>());

    tap(warning->buttonOk());
    wait(1s);
    EXPECT_FALSE(showsText("Again"));
    EXPECT_FALSE(find<DarkenedBackground>());
}

} // namespace
} // namespace fennick::toolkit
