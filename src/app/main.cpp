#include "app/MainWindow.h"
#include "platform/core/ProcessWide.h"

#include <QApplication>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    auto stage = fennick::app::openMainWindow();
    const int status = QApplication::exec();

    // Screens and services hold Qt objects, so they end before the application does.
    stage.reset();
    fennick::platform::resetProcessWideState();
    return status;
}
