#pragma once

// All state that lives as long as the process is kept here, and in no static variable, so that one call resets it.

#include <memory>
#include <utility>

namespace fennick::platform {

namespace detail {
void atProcessWideReset(void (*destroy)());
}

/// The one instance of T, default-constructed at first use.
template <class T>
T& processWide() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        detail::atProcessWideReset([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every process-wide instance, the youngest first. Runs at the end of main() and between tests.
void resetProcessWideState();

/// Holds the implementation of a service interface. `Interface::makeDefault()` supplies it unless it was replaced.
template <class Interface>
struct ServiceSlot {
    std::unique_ptr<Interface> implementation;
};

template <class Interface>
Interface& service() {
    auto& slot = processWide<ServiceSlot<Interface>>();
    if (!slot.implementation)
        slot.implementation = Interface::makeDefault();
    return *slot.implementation;
}

/// Puts another implementation in a service's place: `auto& clock = replaceService<Clock, ManualClock>();`
template <class Interface, class Implementation, class... Args>
Implementation& replaceService(Args&&... args) {
    auto implementation = std::make_unique<Implementation>(std::forward<Args>(args)...);
    auto& result = *implementation;
    processWide<ServiceSlot<Interface>>().implementation = std::move(implementation);
    return result;
}

} // namespace fennick::platform

namespace fennick {
using platform::processWide;
using platform::replaceService;
using platform::service;
} // namespace fennick
