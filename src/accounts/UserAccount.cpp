#include "accounts/UserAccount.h"

#include "accounts/EmailAddress.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/core/ProcessWide.h"

namespace fennick::accounts {

using foundation::Settings;
using foundation::SettingsKeys;

namespace {

// Counted for all accounts together, so that putting a copy back never makes a number come twice.
struct Generations {
    std::uint64_t last = 0;
};

std::uint64_t nextGeneration() {
    return ++processWide<Generations>().last;
}

} // namespace

void UserAccount::setAuthentication(const QString& newEmail, const QString& newPassword) {
    if (newEmail != email || newPassword != password_)
        generation_ = nextGeneration();
    email = newEmail;
    password_ = newPassword;
}

void UserAccount::exportAuthentication() const {
    Settings::set(SettingsKeys::EMAIL, email);
    Settings::set(SettingsKeys::PASSWORD, password_);
    Settings::storeToDevice();
}

QString UserAccount::externalName() const {
    return nameOr("ID " + QString::number(id));
}

QString UserAccount::internalName() const {
    return nameOr(email);
}

void UserAccount::reset() {
    // Copied, not moved, so that the scores' slots stay where they are.
    const UserAccount fresh;
    *this = fresh;
    generation_ = nextGeneration();
}

bool UserAccount::isGuest() const {
    return EmailAddress::isGuest(email);
}

QString UserAccount::nameOr(const QString& fallback) const {
    if (!userName.isEmpty())
        return userName;
    if (firstName.isEmpty())
        return lastName.isEmpty() ? fallback : lastName;
    return lastName.isEmpty() ? firstName : firstName + u' ' + lastName;
}

} // namespace fennick::accounts
