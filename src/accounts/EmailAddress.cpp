/*
 * Builds the guest's address as prefix, device id and domain, so the id has to be set before the
 * address is asked for.
 */
#include "accounts/EmailAddress.h"

#include "platform/core/Clock.h"

namespace fennick::accounts {

namespace {

struct DeviceId {
    QString text;
};

QString atGuestDomain() {
    return u'@' + QString(EmailAddress::GUEST_DOMAIN_PART);
}

} // namespace

QString UniqueId::instance() {
    return processWide<DeviceId>().text;
}

void UniqueId::setInstance(const QString& id) {
    processWide<DeviceId>().text = id;
}

QString UniqueId::generate() {
    return QString::number(service<Clock>().currentDateTime().toMSecsSinceEpoch(), 16).toUpper();
}

QString EmailAddress::guestEmail() {
    return GUEST_PREFIX + UniqueId::instance() + atGuestDomain();
}

bool EmailAddress::isGuest(const QString& email) {
    // The id between is not compared, so guests of other devices count as well.
    return email.startsWith(GUEST_PREFIX) && email.contains(atGuestDomain());
}

} // namespace fennick::accounts
