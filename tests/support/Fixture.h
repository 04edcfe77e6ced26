#pragma once

// The base of every test that touches process-wide state: it starts from nothing, in a sandbox whose clock, storage
// folder and fakes it has as members.

#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

/// Lets a failed expectation show a text as text.
void PrintTo(const QString& text, std::ostream* stream);

namespace fennick::test {

/// The id of the device in every test.
inline constexpr auto UNIQUE_ID = "19A0B1C2D3E";

class Fixture : public ::testing::Test, protected tools::Sandbox {
protected:
    /// Registers the app's settings keys, but for the rule options, and restores them from the storage folder.
    /// Calling it again is a restart as far as the settings go. Returns whether it was the first launch.
    static bool loadSettings();
    /// Without a catalogue, translate() returns its id and fills no placeholder.
    static void loadLanguage(const QString& code = "en-US");

    /// Owns the test's own listeners and tasks.
    std::shared_ptr<Lifetime> owner = make<Lifetime>();
};

} // namespace fennick::test
