#pragma once

// The base of every test that touches process-wide state: it starts from nothing, on a manual clock, with an empty
// storage folder and no keychain, on an English device of 160 dpi without a network.

#include "platform/DeviceFacts.h"
#include "platform/RandomSource.h"
#include "platform/core/ManualClock.h"
#include "platform/sound/RecordingSoundService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <random>

/// Lets a failed expectation show a text as text.
void PrintTo(const QString& text, std::ostream* stream);

namespace fennick::test {

/// Gives the queued fractions first, and then the same sequence in every run.
class FakeRandomSource final : public platform::RandomSource {
public:
    double nextFraction() override;

    std::deque<double> queued;

private:
    std::mt19937 engine_;
};

class Fixture : public ::testing::Test {
protected:
    Fixture();
    ~Fixture() override;

    /// Registers the app's settings keys, but for the rule options, and restores them from the storage folder.
    /// Calling it again is a restart as far as the settings go. Returns whether it was the first launch.
    static bool loadSettings();
    /// Without a catalogue, translate() returns its id and fills no placeholder.
    static void loadLanguage(const QString& code = "en-US");

    platform::ManualClock& clock;
    /// Owns the test's own listeners and tasks.
    std::shared_ptr<Lifetime> owner = make<Lifetime>();
    QTemporaryDir storage;
    platform::DeviceFacts& device;
    FakeRandomSource& randomSource;
    platform::RecordingSoundService& sounds;
    /// What the app has asked the browser to show.
    QStringList openedUrls;
};

} // namespace fennick::test
