/*
 * Gathers the facts about the device from Qt and keeps one set for the whole process. Name and
 * language are read once, at construction, while networkInterfaces holds the function itself, so
 * that each call of it lists the interfaces anew.
 */
#include "platform/DeviceFacts.h"

#include "platform/core/ProcessWide.h"

#include <QLocale>
#include <QNetworkInterface>
#include <QSysInfo>

namespace fennick::platform {

namespace {

std::vector<NetworkInterface> systemNetworkInterfaces() {
    std::vector<NetworkInterface> interfaces;
    for (const QNetworkInterface& each : QNetworkInterface::allInterfaces()) {
        // Qt gives the loopback interface an address of zeros, though no hardware is behind it.
        const bool loopback = each.flags().testFlag(QNetworkInterface::IsLoopBack);
        interfaces.push_back({each.humanReadableName(), loopback ? QString() : each.hardwareAddress(),
                              each.flags().testFlag(QNetworkInterface::IsUp)});
    }
    return interfaces;
}

} // namespace

// value(0) leaves the language empty if the system names none.
DeviceFacts::DeviceFacts()
    : osName(QSysInfo::prettyProductName()), language(QLocale::system().uiLanguages().value(0)),
      networkInterfaces(systemNetworkInterfaces) {}

DeviceFacts& deviceFacts() {
    return processWide<DeviceFacts>();
}

} // namespace fennick::platform
