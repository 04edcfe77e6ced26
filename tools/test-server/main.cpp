// Runs the stand-in for the game server until it is interrupted. It prints its URL, and then what it would mail.

#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <iostream>

using namespace fennick::test_server;

namespace {

constexpr int EXIT_USAGE = 2;

void printMail(const Mail& mail) {
    std::cout << QString("Mail to %1: %2: %3").arg(mail.to, mail.subject, mail.secret).toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that only sigwait() sees them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("An in-memory stand-in for the game server, on the loopback interface.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption portOption("port", "The port to listen on; 0, the default, takes a free one.", "N", "0");
    parser.addOption(portOption);

    const bool parsed = parser.parse(QCoreApplication::arguments()) && parser.positionalArguments().isEmpty();
    if (parser.isSet(help))
        parser.showHelp();
    bool validPort = false;
    const int port = parser.value(portOption).toUShort(&validPort);
    if (!parsed || !validPort) {
        std::cerr << "Usage: fennick-test-server [--port N], with N from 0 to 65535\n";
        return EXIT_USAGE;
    }

    GameServer server({.sendMail = printMail});
    const HttpListener listener(server, port);
    if (listener.url().isEmpty()) {
        std::cerr << "Cannot listen on port " << port << '\n';
        return EXIT_FAILURE;
    }
    std::cout << listener.url().toStdString() << std::endl;

    int interruption = 0;
    sigwait(&interruptions, &interruption);
}
