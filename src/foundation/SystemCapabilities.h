#pragma once

// Questions about the device that the app runs on.

#include "platform/DeviceFacts.h"

namespace fennick::foundation {

struct SystemCapabilities {
    /// A run on Windows counts as a development run: it has no display cut-out and earns undos without adverts.
    static bool windowsOS();
};

struct NetworkInformation {
    /// Those that are up and have a hardware address.
    static std::vector<platform::NetworkInterface> findActiveNetworkInterfaces();
    static bool activeNetworksFound();
    /// One line for each, or "-".
    static QString formatActiveNetworkInterfaces(bool numbered);
};

} // namespace fennick::foundation
