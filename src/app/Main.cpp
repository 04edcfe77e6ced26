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
#include "theme/StyleSheet.h"

#include <QCoreApplication>
#include <QWidget>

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
    // The power button and the closed window both end here. A game that has ended on a full disk is stored at this
    // last chance, or else lost.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &stage()->widget(),
                     [] { game::GameLogging::instance().storeUnstoredBooking(); });
}

} // namespace fennick::app
