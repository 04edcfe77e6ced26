#include "app/MainWindow.h"
#include "platform/ApplicationDescriptor.h"
#include "platform/core/ProcessWide.h"

#include <QApplication>
#include <QCommandLineParser>

namespace {

using fennick::platform::ApplicationDescriptor;

/// Ends the program on --help, --version or a wrong argument.
void answerCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A competitive patience card game for two to four players.");
    parser.addOption({{"h", "help"}, "Displays this help."});
    parser.addVersionOption();
    parser.process(application);
    if (parser.isSet("help"))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        parser.showHelp(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(ApplicationDescriptor::NAME);
    QCoreApplication::setApplicationVersion(ApplicationDescriptor::VERSION_LABEL);
    // These are answered even where there is no display.
    if (argc > 1 && QStringList{"-h", "--help", "-v", "--version"}.contains(argv[1]))
        answerCommandLine(QCoreApplication(argc, argv));

    const QApplication application(argc, argv);
    answerCommandLine(application);
    QGuiApplication::setDesktopFileName("fennick");
    auto stage = fennick::app::openMainWindow();
    const int status = QApplication::exec();

    // Screens and services hold Qt objects, so they end before the application does.
    stage.reset();
    fennick::platform::resetProcessWideState();
    return status;
}
