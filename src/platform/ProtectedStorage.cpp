#include "platform/ProtectedStorage.h"

namespace fennick::platform {

std::optional<QString> ProtectedStorage::read(const QString& key) {
    if (!known_.contains(key))
        known_.insert(key, load(key));
    const QString secret = known_.value(key);
    return secret.isEmpty() ? std::nullopt : std::optional(secret);
}

void ProtectedStorage::write(const QString& key, const QString& secret) {
    if (read(key).value_or(QString()) == secret)
        return;
    known_.insert(key, secret);
    save(key, secret);
}

} // namespace fennick::platform
