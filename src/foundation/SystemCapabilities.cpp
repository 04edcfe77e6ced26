/*
 * Answers questions about the device from platform::deviceFacts(). The network functions all build
 * on findActiveNetworkInterfaces(), which asks for the interfaces anew at each call, so two calls
 * can differ when a connection changes in between.
 */
#include "foundation/SystemCapabilities.h"

#include "foundation/StringOperation.h"

#include <QStringList>

namespace fennick::foundation {

bool SystemCapabilities::windowsOS() {
    // A part of the name is enough, so a name that also carries a version matches.
    return platform::deviceFacts().osName.contains(u"Windows");
}

std::vector<platform::NetworkInterface> NetworkInformation::findActiveNetworkInterfaces() {
    auto interfaces = platform::deviceFacts().networkInterfaces();
    // Filters the local list; the interfaces that remain keep their order.
    std::erase_if(interfaces, [](const auto& each) { return !each.active || each.hardwareAddress.isEmpty(); });
    return interfaces;
}

bool NetworkInformation::activeNetworksFound() {
    return !findActiveNetworkInterfaces().empty();
}

QString NetworkInformation::formatActiveNetworkInterfaces(bool numbered) {
    QStringList lines;
    for (const platform::NetworkInterface& each : findActiveNetworkInterfaces()) {
        // Numbers count the lines already written, so they start at 1 and have no gaps for
        // interfaces that were filtered out.
        const QString number = numbered ? QString::number(lines.size() + 1) + ". " : QString();
        lines.append(number + each.displayName + " (" + each.hardwareAddress + ')');
    }
    return lines.isEmpty() ? "-" : lines.join(StringOperation::RETURN);
}

} // namespace fennick::foundation
