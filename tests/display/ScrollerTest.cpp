/*
 * Sends presses, moves, wheel turns and waits to a Scroller and a WebView on a test stage, then
 * reads back the scroll position, the click count or single pixels. The fixtures build their view
 * before a test body starts, and later steps of a test go on from the position that earlier steps
 * left. A wait lets a fling run on, while settle() lets the layout catch up.
 */
#include "display/controls/Slider.h"
#include "display/text/WebView.h"
#include "support/gui/StageFixture.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace fennick::display {
namespace {

/// Shows 200 of the 1000 pixels of ten buttons.
class ScrollerTest : public test::StageFixture {
protected:
    ScrollerTest() {
        scroller->setSize(300, 200);
        for (int i = 0; i < 10; ++i) {
            const auto button = scroller->viewport().add<Button>();
            button->setSize(300, 100);
            button->addEventListener(PointerEvent::CLICK, owner, [this] { ++clicks; });
        }
        settle();
    }

    double position() const { return scroller->verticalScrollPosition(); }
    std::shared_ptr<Button> row(int index) const { return scroller->viewport().elementAt<Button>(index); }

    // Moves the finger 80 pixels in steps of 20 pixels per 20 ms. A rest before the release takes
    // the speed away; without one the content flings on.
    void swipeUp(Milliseconds restAtTheEnd) {
        press({100, 180});
        for (const double y : {160, 140, 120, 100}) {
            wait(20ms);
            moveTo({100, y});
        }
        wait(restAtTheEnd);
        release({100, 100});
    }

    std::shared_ptr<Scroller> scroller = show<Scroller>(make<VGroup>(ListLayout{.gap = 0}));
    int clicks = 0;
};

TEST_F(ScrollerTest, ADragCancelsThePressButAShakyTapIsAClick) {
    drag({100, 50}, {103, 45});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(position(), 0);

    // 30 pixels are enough to take the press from the button, which is "up" again before the
    // release; 3 by 5 pixels still made a click.
    press({100, 90});
    moveTo({100, 60});
    EXPECT_EQ(row(0)->skinState(), "up");
    release({100, 60});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(position(), 30);

    // 30 - 380 would be -350, so the start of the content holds the position at 0.
    drag({100, 20}, {100, 400});
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollerTest, AFlingRunsOnUntilItRestsOrIsCaught) {
    swipeUp(300ms);
    wait(1s);
    EXPECT_EQ(position(), 80);

    // The finger alone brings 80 + 80 = 160; the rest of the way to 300 must come from the fling,
    // which leaves no task behind.
    swipeUp(0ms);
    wait(2s);
    EXPECT_GT(position(), 300);
    EXPECT_EQ(clock.pendingTasks(), 0);

    swipeUp(0ms);
    wait(100ms);
    const double caughtAt = position();
    // The tap that catches a fling does not click the button under it.
    tap(QPointF(100, 100));
    wait(1s);
    EXPECT_EQ(position(), caughtAt);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollerTest, TheWheelAndTheThumbScrollWithinTheContent) {
    wheel({100, 100}, -100);
    EXPECT_EQ(position(), 800);
    wheel({100, 100}, 100);
    EXPECT_EQ(position(), 0);

    // The thumb moves 80 of 200 pixels, and so the content 80 / 200 * 1000 = 400.
    drag({295, 20}, {295, 100});
    EXPECT_EQ(position(), 400);
}

TEST_F(ScrollerTest, ASlidersDragDoesNotScroll) {
    const auto slider = scroller->viewport().addElementAt(make<Slider>(0, 10), 0);
    slider->setSize(280, 100);
    settle();
    // The path also rises by 80 pixels, which would scroll if the scroller took the drag.
    drag({20, 90}, {290, 10});
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(position(), 0);
}

TEST_F(ScrollerTest, ShowsAnElementByTheLeastDistanceEvenBeforeItIsLaidOut) {
    // Row 5 ends at 600, so 600 - 200 = 400 just shows it; row 4 is then in view already, and row
    // 2 lies above and needs its top at 200.
    for (const auto& [index, expected] : {std::pair{5, 400}, {4, 400}, {2, 200}}) {
        scroller->ensureElementIsVisible(*row(index));
        EXPECT_EQ(position(), expected);
        settle();
    }
    // The group has no place until settle(), so the position is read after it. Being taller than
    // the view, it is shown from its top at 1000.
    const auto tall = scroller->viewport().add<Group>();
    tall->setSize(100, 500);
    scroller->ensureElementIsVisible(*tall);
    settle();
    EXPECT_EQ(position(), 1000);
}

// The farthest regular position is 1000 - 200 = 800, yet 900 survives a layout. The new height
// brings it back to 1000 - 400 = 600.
TEST_F(ScrollerTest, CodeMayScrollBeyondTheEndUntilTheSizesChange) {
    scroller->setVerticalScrollPosition(900);
    settle();
    EXPECT_EQ(position(), 900);
    scroller->setHeight(400);
    settle();
    EXPECT_EQ(position(), 600);
}

class WebViewTest : public test::StageFixture {
protected:
    WebViewTest() : StageFixture({{600, 800}, 320}) {
        view->setFullSize();
        picture.fill(Qt::red);
    }

    std::shared_ptr<WebView> view = show<WebView>();
    QImage picture{400, 800, QImage::Format_RGB32};
};

// The picture is twice as high as wide and is enlarged to 600 - 32 = 568 pixels, with 16 left free
// on either side. After the turn the width is 800 - 32 = 768.
TEST_F(WebViewTest, FitsPicturesToTheWidthAndStartsEachPageAtItsTop) {
    QBuffer png;
    picture.save(&png, "PNG");
    const QString page = "<img src='data:image/png;base64," + png.data().toBase64() + "'/>";
    view->loadString(page);
    EXPECT_EQ(pixel({18, 100}), 0xFF0000U);
    EXPECT_EQ(pixel({578, 790}), 0xFF0000U);
    EXPECT_EQ(pixel({590, 790}), 0xFFFFFFU);
    EXPECT_NEAR(view->maxScrollPosition().y(), 2 * 568 + 32 - 800, 8);

    rotate();
    EXPECT_NEAR(view->maxScrollPosition().y(), 2 * 768 + 32 - 600, 8);
    wheel({100, 100}, -1);
    EXPECT_GT(view->verticalScrollPosition(), 0);
    view->loadString(page);
    EXPECT_EQ(view->verticalScrollPosition(), 0);
}

TEST_F(WebViewTest, ReadsNoFiles) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("private.png");
    // Without a real file at the path, the white pixel below would prove nothing.
    ASSERT_TRUE(picture.save(path));
    view->loadString("<img width='100' height='100' src='" + path + "'/>");
    EXPECT_EQ(pixel({100, 100}), 0xFFFFFFU);
}

} // namespace
} // namespace fennick::display
