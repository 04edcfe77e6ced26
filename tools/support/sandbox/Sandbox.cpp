/*
 * Closes one run off from the machine: the constructor replaces the clock, random numbers, sounds,
 * keychain, storage path and browser in the process-wide state, and the destructor resets that
 * state. What must survive a restart lives in the DeviceMemory, which one sandbox can take over
 * from another.
 */
#include "sandbox/Sandbox.h"

#include "platform/Files.h"
#include "platform/ProtectedStorage.h"
#include "platform/UrlOpener.h"

namespace fennick::tools {

namespace {

class FakeKeychain final : public platform::ProtectedStorage {
public:
    explicit FakeKeychain(QHash<QString, QString>& secrets) : secrets_(secrets) {}

private:
    QString load(const QString& key) override { return secrets_.value(key); }
    bool save(const QString& key, const QString& secret) override {
        secrets_[key] = secret;
        return true;
    }

    QHash<QString, QString>& secrets_;
};

} // namespace

double FakeRandomSource::nextFraction() {
    // Dividing by the engine's maximum plus 1.0 keeps the fraction below 1, and the 1.0 makes the
    // sum a double, so it can't wrap round to 0.
    if (queued.empty())
        return static_cast<double>(engine_()) / (std::mt19937::max() + 1.0);
    const double fraction = queued.front();
    queued.pop_front();
    return fraction;
}

Sandbox::Sandbox(std::shared_ptr<DeviceMemory> memory)
    : memory_(std::move(memory)), clock(replaceService<Clock, platform::ManualClock>()), storage(memory_->storage),
      device(platform::deviceFacts()), randomSource(replaceService<platform::RandomSource, FakeRandomSource>()),
      sounds(replaceService<platform::SoundService, platform::RecordingSoundService>()) {
    processWide<platform::Directories>().storage = storage.path();
    replaceService<platform::ProtectedStorage, FakeKeychain>(memory_->keychain);
    device.osName = "Linux";
    device.language = "en-US";
    device.networkInterfaces = [] { return std::vector<platform::NetworkInterface>(); };
    // The callback holds this sandbox's address, so the sandbox must stay where it was built.
    processWide<platform::UrlOpener>().open = [this](const QUrl& url) {
        openedUrls.append(url.toString());
        return true;
    };
}

Sandbox::~Sandbox() {
    platform::resetProcessWideState();
}

} // namespace fennick::tools
