#pragma once

// Secrets that must lie in no file in the clear. Reach the store by service<ProtectedStorage>().

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

namespace fennick::platform {

class ProtectedStorage {
public:
    /// The system's keychain. Without one, a secret lasts for this run and is written nowhere.
    static std::unique_ptr<ProtectedStorage> makeDefault();

    virtual ~ProtectedStorage() = default;

    /// Asks the backing store at most once for each key.
    std::optional<QString> read(const QString& key);
    /// Reaches the backing store only when the secret changes. The empty text removes it. Returns whether the backing
    /// store holds the secret now, so that it outlives the run; a secret that it refused is not offered to it again.
    bool write(const QString& key, const QString& secret);

protected:
    /// The empty text for none.
    virtual QString load(const QString& key) = 0;
    /// Whether the backing store has confirmed the change.
    virtual bool save(const QString& key, const QString& secret) = 0;

private:
    struct Known {
        QString secret;
        bool kept = false; // by the backing store
    };

    QHash<QString, Known> known_;
};

} // namespace fennick::platform
