#pragma once

// What the app knows about the device it runs on.

#include <QString>

#include <functional>
#include <vector>

namespace fennick::platform {

struct NetworkInterface {
    QString displayName;
    QString hardwareAddress;
    bool active = false;
};

struct DeviceFacts {
    static constexpr double BASE_DENSITY = 160;

    /// Asks the operating system.
    DeviceFacts();

    QString osName;
    QString language; // "de-AT"
    /// In dots per inch. Only Qt Gui knows the screen, so whoever opens the window sets this first.
    double density = BASE_DENSITY;
    std::function<std::vector<NetworkInterface>()> networkInterfaces;
};

/// The facts of this run. Tests and tools overwrite them.
DeviceFacts& deviceFacts();

} // namespace fennick::platform
