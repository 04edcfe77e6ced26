#pragma once

// One run of the app inside a tool or a test, the same on every machine: on a manual clock, on an English device
// without a network, and away from the user's files, keychain, loudspeaker and browser. Its end resets all process-wide
// state, so declare it before anything that uses that state.

#include "platform/DeviceFacts.h"
#include "platform/RandomSource.h"
#include "platform/core/ManualClock.h"
#include "platform/sound/RecordingSoundService.h"

#include <QHash>
#include <QTemporaryDir>

#include <deque>
#include <random>

namespace fennick::tools {

/// Gives the queued fractions first, and then the same sequence in every run.
class FakeRandomSource final : public platform::RandomSource {
public:
    double nextFraction() override;

    std::deque<double> queued;

private:
    std::mt19937 engine_;
};

/// What a device keeps from one run of the app to the next.
struct DeviceMemory {
    QTemporaryDir storage;
    QHash<QString, QString> keychain;
};

class Sandbox {
    std::shared_ptr<DeviceMemory> memory_;

public:
    /// A second sandbox on the same memory is a restart.
    explicit Sandbox(std::shared_ptr<DeviceMemory> memory = std::make_shared<DeviceMemory>());
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    platform::ManualClock& clock;
    const QTemporaryDir& storage;
    platform::DeviceFacts& device;
    FakeRandomSource& randomSource;
    platform::RecordingSoundService& sounds;
    /// What the app has asked the browser to show.
    QStringList openedUrls;
};

} // namespace fennick::tools
