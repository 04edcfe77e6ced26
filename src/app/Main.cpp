#include "app/Main.h"

#include "app/MainInitialization.h"
#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"
#include "display/stage/Stage.h"
#include "display/style/StyleManager.h"
#include "display/style/StylesheetSet.h"
#include "foundation/appearance/BaseColors.h"
#include "game/log/GameLogging.h"
#include "platform/Files.h"
#include "server/RequestBase.h"
#include "theme/StyleSheet.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qevent.h>

namespace fennick::app {

using namespace display;

namespace {

constexpr Rgb SPLASH_GROUND = 0x121212;

SplashScreen splashScreen() {
    const auto picture = [](const QString& orientation) {
        return Picture::fromFile(platform::installPath("assets/img/splash/splash_dark_mode_" + orientation + ".png"));
    };
    return {.landscape = picture("landscape"), .portrait = picture("portrait"), .groundColor = SPLASH_GROUND};
}

/// A game that has ended on a full disk is stored whenever the app leaves the foreground, since a phone may end it in
/// the background without a word. Here that is when the window loses its activation, as when it is hidden.
class ForegroundWatch final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ApplicationStateChange &&
            static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
            game::GameLogging::instance().storeUnstoredBooking();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void Main::initialize() {
    ViewNavigatorApplication::initialize();
    theme::applyStyleSheet();
    StylesheetSet::adjustStylesheetProperties(StyleManager::instance());
    MainInitialization::initialize();
    start(MainInitialization::firstView(), splashScreen());
}

void Main::onAddedToStage() {
    stage()->setBackgroundColor(foundation::BaseColors::FENNICK_PRIMARY);
    AspectRatio::setInstance(make<AspectRatio>(*stage()));
    Notch::determine(*stage());
    qApp->installEventFilter(new ForegroundWatch(&stage()->widget()));
    // The power button and the closed window both end here: the last chance for such a game. The quit is a way out of
    // the view shown, as Back is, and what others wait for is let finish.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &stage()->widget(), [shell = weak(this)] {
        game::GameLogging::instance().storeUnstoredBooking();
        if (const auto app = shell.lock())
            app->navigator().quitApp();
        server::RequestBase::finishRunsHoldingTheQuit();
    });
}

} // namespace fennick::app
