/*
 * Walks through stacks of views, the splash screen and callouts, and checks what is built, told
 * and destroyed on the way. The navigator gets factories instead of views: a covered view is
 * destroyed and later built anew from its factory and its kept data. LoggingView writes each step
 * of its life into a shared log, which the tests compare as a whole or filter. Steps take effect
 * when the stage settles, so push() settles after each one, while tests of several quick steps
 * call the navigator directly.
 */
#include "display/controls/Button.h"
#include "display/navigation/Callout.h"
#include "display/navigation/ViewNavigatorApplication.h"
#include "support/gui/StageFixture.h"

namespace fennick::display {
namespace {

/// Writes its life into a log, and has a button that pops it.
class LoggingView : public View {
public:
    LoggingView(QString name, QStringList& log) : name_(std::move(name)), log_(log) {}
    ~LoggingView() override { note("gone"); }

    // Given out by createReturnObject() when the view is popped; the view beneath receives it as
    // its returned object.
    std::any handedBack;
    bool keepsBackKey = false;

private:
    void note(const QString& step) const { log_ << name_ + u' ' + step; }

    void initialize() override {
        // Without data of type int the entry is just "built".
        note(dataAs<int>() ? QString("built with %1").arg(*dataAs<int>()) : "built");
        add<Button>("Leave")->addEventListener(PointerEvent::CLICK, this, [this] { navigator()->popView(); });
    }
    // The navigator must already name this view as the active one when it comes onto the stage;
    // the other text would show up in the log if it did not.
    void onAddedToStage() override { note(navigator()->activeView() == this ? "added" : "added too early"); }
    void onCreationComplete() override { note("created"); }
    void onActivate() override { note("active"); }
    void onDeactivate() override { note("inactive"); }
    void onBackKeyPressed(const Event& event) override {
        // Preventing the default stops the navigator from popping the view.
        if (keepsBackKey)
            event.preventDefault();
    }
    void onAppQuit() override { note("quit"); }
    std::any createReturnObject() override { return handedBack; }

    QString name_;
    QStringList& log_;
};

/// A base of its own, so that the log outlives the stage.
struct Log {
    QStringList log;
};

// Bases are destroyed in reverse order, so Log has to stay the first: views that go down with the
// stage still write "gone" into it.
class NavigationTest : public Log, public test::StageFixture {
protected:
    NavigationTest() {
        push("home");
        // Each test starts with "home" shown and an empty log.
        log.clear();
    }

    ViewFactory viewNamed(const QString& name) {
        return [this, name] { return make<LoggingView>(name, log); };
    }
    void push(const QString& name, std::any data = {}) {
        navigator->pushView(viewNamed(name), std::move(data));
        settle();
    }
    LoggingView& active() { return *navigator->activeViewAs<LoggingView>(); }

    std::shared_ptr<ViewNavigator> navigator = show<ViewNavigator>();
};

TEST_F(NavigationTest, ACoveredViewIsDestroyedAndBuiltAnewWithItsData) {
    push("a", 1);
    // The covered view is told and destroyed before the new one is built, so there is one view at
    // a time.
    EXPECT_EQ(log, QStringList({"home inactive", "home gone", "a built with 1", "a added", "a created", "a active"}));
    EXPECT_EQ(active().size(), stage().size());

    // The data set last is what the navigator keeps: the rebuilt view gets 2, not the 1 it was
    // pushed with.
    active().setData(2);
    push("b");
    log.clear();
    ASSERT_TRUE(tapText("Leave"));
    EXPECT_EQ(log, QStringList({"b inactive", "b gone", "a built with 2", "a added", "a created", "a active"}));
}

TEST_F(NavigationTest, AViewKnowsHowItArrived) {
    push("a");
    EXPECT_EQ(active().arrival(), Arrival::PUSHED);
    push("b");
    active().handedBack = QString("saved");
    pressBack();
    EXPECT_EQ(active().arrival(), Arrival::POPPED_BACK_TO);
    ASSERT_TRUE(active().returnedObjectAs<QString>());
    EXPECT_EQ(*active().returnedObjectAs<QString>(), "saved");

    pressBack();
    EXPECT_EQ(active().arrival(), Arrival::POPPED_BACK_TO);
    // The view popped this time handed nothing back, and the earlier "saved" must not turn up
    // again.
    EXPECT_FALSE(active().returnedObject().has_value());
}

TEST_F(NavigationTest, SeveralStepsInARowBuildOnlyTheLastView) {
    push("a", 1);
    active().handedBack = 5;
    log.clear();
    // Nothing settles before "c" is pushed, so "b" and "home" are passed over without being built.
    // The 5 from "a" is dropped as well, since "c" was pushed and not returned to.
    navigator->pushView(viewNamed("b"));
    navigator->popToFirstView();
    push("c", 3);
    EXPECT_EQ(log.filter("built"), QStringList{"c built with 3"});
    EXPECT_EQ(navigator->length(), 2);
    EXPECT_FALSE(active().returnedObject().has_value());
}

TEST_F(NavigationTest, TheBackKeyPopsOneViewUnlessItObjectsOrIsTheFirst) {
    pressBack();
    EXPECT_TRUE(log.isEmpty());

    push("a");
    push("b");
    active().keepsBackKey = true;
    pressBack();
    EXPECT_EQ(navigator->length(), 3);

    active().keepsBackKey = false;
    // The handler pops the view itself. The key must not pop another on top of that, which would
    // leave 1 instead of 2.
    active().addEventListener(View::BACK_KEY_PRESSED, owner, [this] { navigator->popView(); });
    pressBack();
    EXPECT_EQ(navigator->length(), 2);
}

TEST_F(NavigationTest, TheQuitIsToldOnceToTheViewShownAndNoOtherIsBuiltAfterIt) {
    push("a");
    log.clear();
    navigator->pushView(viewNamed("b"));
    navigator->quitApp();
    navigator->quitApp();
    settle();
    pressBack();
    // The push of "b" was still waiting, so "a" is the view shown and hears the quit. The second
    // quit and the back key add nothing.
    EXPECT_EQ(log, QStringList{"a quit"});
}

TEST_F(NavigationTest, TheSplashPictureFitsTheOrientationAndGivesWayToTheFirstView) {
    const auto square = [](QColor color) {
        return Picture::drawn({10, 10}, [color](QPainter& painter) { painter.fillRect(0, 0, 10, 10, color); });
    };
    const auto application = show<ViewNavigatorApplication>();
    // The first picture is for landscape, the second for portrait. On 800 by 480 the square grows
    // to 480 and covers x from 160 to 640, so the pixel at 100 shows the background.
    application->start(viewNamed("first"), SplashScreen{square(Qt::red), square(Qt::blue), 0x121212});
    EXPECT_EQ(pixel({400, 240}), 0xFF0000U);
    EXPECT_EQ(pixel({100, 240}), 0x121212U);
    rotate();
    EXPECT_EQ(pixel({240, 400}), 0x0000FFU);

    wait(ViewNavigatorApplication::SPLASH_TIME);
    EXPECT_FALSE(application->showsSplash());
    EXPECT_TRUE(log.contains("first active"));
    EXPECT_EQ(clock.pendingTasks(), 0);
}

// Holds the change to "closed" open for 200ms, so that the tests can act while a callout is still
// fading.
class SlowlyClosingSkin : public ContainerSkin {
    void commitCurrentState() override {
        // Opening again during the fade must cancel the pending completion, or the callout would
        // be taken away once the 200ms are over.
        timer_.stop();
        // Before its creation the skin has nothing to fade, so that first closed state completes
        // at once.
        if (currentState() == "closed" && created())
            timer_.startOnce(200ms, {this, [this] { completeStateChange(); }});
        else
            completeStateChange();
    }

    Timer timer_;
};

class CalloutTest : public NavigationTest {
protected:
    CalloutTest() {
        push("a");
        log.clear();
        callout->setStyle(Style::SKIN, skinClass<SlowlyClosingSkin>());
        callout->setPosition(300, 200);
        callout->add<Button>("Ok")->addEventListener(PointerEvent::CLICK, callout, [this] { callout->close(true, 5); });
        callout->addEventListener(ElementEvent::CREATION_COMPLETE, owner, [this] { log << "created"; });
        callout->addEventListener(PopUpEvent::OPEN, owner, [this] { log << "open"; });
        callout->addEventListener(PopUpEvent::CLOSE, owner, [this](const PopUpEvent& event) {
            // Writes commit, data (-1 if there is none) and whether it is still open: "close 1 5
            // 0" is a committed close with 5, told when the callout already counts as closed.
            log << QString("close %1 %2 %3").arg(event.commit).arg(event.dataOr(-1)).arg(callout->isOpen());
        });
    }

    std::shared_ptr<Callout> callout = make<Callout>();
};

TEST_F(CalloutTest, ReportsItsCloseOnceAndAtOnceAndThenFadesWithoutTakingInput) {
    callout->open(active(), true);
    // Opening an open callout does nothing, hence the single "open" in the log.
    callout->open(active(), true);
    settle();
    tapText("Ok");
    EXPECT_EQ(log, QStringList({"created", "open", "close 1 5 0"}));

    EXPECT_TRUE(callout->stage());
    // The fading callout is still on the stage, but the pointer finds what lies beneath it.
    EXPECT_FALSE(callout->contains(stage().elementUnder(centerOf(*callout))));
    callout->close();
    wait(200ms);
    EXPECT_EQ(log.size(), 3);
    EXPECT_EQ(stage().popUpLayer().numElements(), 0);
}

TEST_F(CalloutTest, OnlyAModalOneKeepsTapsFromTheViewAndNoneIsClosedByThem) {
    int taps = 0;
    active().addEventListener(PointerEvent::CLICK, owner, [&] { ++taps; });
    for (const bool modal : {true, false}) {
        callout->open(active(), modal);
        settle();
        tap(QPointF(700, 400));
        EXPECT_TRUE(callout->isOpen());
        // The tap at (700, 400) is beside the callout. The modal round swallows it, and the second
        // round lets it through, so the count goes from 0 to 1.
        EXPECT_EQ(taps, modal ? 0 : 1);
        callout->close();
    }
}

TEST_F(CalloutTest, StaysWhenOpenedAgainDuringItsFadeOrByItsCloseHandler) {
    callout->open(active());
    settle();
    callout->close();
    // Half of the 200ms fade, so the callout is reopened while its closing is under way.
    wait(100ms);
    callout->open(active());
    callout->addEventListener(PopUpEvent::CLOSE, owner, [this] { callout->open(active(), true); });
    tapText("Ok");
    wait(1s);
    EXPECT_TRUE(callout->isOpen());
    EXPECT_TRUE(callout->isModal());
    EXPECT_TRUE(callout->stage());
    // Opened by the test, again during the fade, and once more by the close handler, whose call
    // also made it modal.
    EXPECT_EQ(log.count("open"), 3);
}

TEST_F(CalloutTest, IsLaidOutAgainWithItsViewAndGoesWithIt) {
    callout->addEventListener(ElementEvent::UPDATE_COMPLETE, owner,
                              [this] { callout->setWidth(callout->owner()->width() / 2); });
    callout->open(active(), true);
    settle();
    rotate();
    // After the turn the owner is 480 wide. The callout follows only because the new layout sends
    // it an update as well.
    EXPECT_EQ(callout->width(), 240);

    pressBack();
    EXPECT_FALSE(callout->isOpen());
    EXPECT_EQ(stage().popUpLayer().numElements(), 0);
    // A callout that goes with its view is closed without a CLOSE event, so its handlers do not
    // run for a view that is gone.
    EXPECT_TRUE(log.filter("close").isEmpty());
}

} // namespace
} // namespace fennick::display
