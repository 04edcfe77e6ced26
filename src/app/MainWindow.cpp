/*
 * Sets up the platform services, puts the application on a new stage and shows the stage's window.
 */
#include "app/MainWindow.h"

#include "app/Main.h"
#include "display/stage/Stage.h"
#include "foundation/appearance/AppAppearance.h"
#include "foundation/appearance/Dimensions.h"
#include "platform/ApplicationDescriptor.h"
#include "platform/DeviceFacts.h"
#include "platform/Files.h"
#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QWidget>

namespace fennick::app {

namespace {

constexpr QSizeF FIRST_SIZE_DP{1024, 640};
constexpr QSizeF LEAST_SIZE_DP{360, 360};

} // namespace

std::shared_ptr<display::Stage> openMainWindow() {
    // primaryScreen() needs a living QGuiApplication. A pixel ratio of 2 doubles BASE_DENSITY, and
    // the density is set before dp() is first used here.
    const double pixelRatio = QGuiApplication::primaryScreen()->devicePixelRatio();
    platform::deviceFacts().density = platform::DeviceFacts::BASE_DENSITY * pixelRatio;
    processWide<platform::UrlOpener>().open = &QDesktopServices::openUrl;

    auto stage = make<display::Stage>((FIRST_SIZE_DP * dp(1)).toSize());
    // The app starts once Main is on the stage, and its set-up determines the icon that appIcon()
    // gives below.
    stage->add<Main>();

    QWidget& window = stage->widget();
    window.setWindowTitle(platform::ApplicationDescriptor::NAME);
    window.setWindowIcon(QIcon(platform::installPath(foundation::AppAppearance::appIcon())));
    window.setMinimumSize(stage->toWidget({{}, LEAST_SIZE_DP * dp(1)}).size());
    window.show();
    return stage;
}

} // namespace fennick::app
