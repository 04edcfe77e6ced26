#pragma once

// A guest's identity: an address made of the device's id, and a password that all guests share.

#include "platform/BuildConfiguration.h"

#include <QString>

namespace fennick::accounts {

struct UniqueId {
    /// The device's id, which the application takes from the settings at its start.
    static QString instance();
    static void setInstance(const QString& id);
    /// The time in milliseconds, in upper-case hexadecimal digits.
    static QString generate();
};

struct EmailAddress {
    static constexpr const char* GUEST_PREFIX = "guest";
    static constexpr const char* GUEST_DOMAIN_PART = configuration::GUEST_DOMAIN;
    static constexpr const char* GUEST_PASSWORD = configuration::GUEST_PASSWORD;

    /// The address of this device's guest.
    static QString guestEmail();
    static bool isGuest(const QString& email);
};

} // namespace fennick::accounts
