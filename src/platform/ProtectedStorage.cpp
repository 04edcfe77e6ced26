#include "platform/ProtectedStorage.h"

namespace fennick::platform {

std::optional<QString> ProtectedStorage::read(const QString& key) {
    if (!known_.contains(key))
        known_.insert(key, {load(key), true});
    const QString secret = known_.value(key).secret;
    return secret.isEmpty() ? std::nullopt : std::optional(secret);
}

bool ProtectedStorage::write(const QString& key, const QString& secret) {
    if (read(key).value_or(QString()) == secret)
        return known_.value(key).kept;
    const bool kept = save(key, secret);
    known_.insert(key, {secret, kept});
    return kept;
}

} // namespace fennick::platform
