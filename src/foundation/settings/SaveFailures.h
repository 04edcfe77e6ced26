#pragma once

// The player's files that could not be written: each failure is logged, and announced once until that file has been
// written again, so that whichever screen is up can tell the player.

#include "platform/core/EventDispatcher.h"

namespace fennick::foundation {

enum class SavedFile { GAME, SETTINGS };

struct SaveFailureEvent : Event {
    SavedFile file = SavedFile::GAME;
};

struct SaveFailures {
    static constexpr EventType<SaveFailureEvent> FAILED{"saveFailed"};

    /// Takes the outcome of every write of the file, and returns it.
    static bool note(SavedFile file, bool written);
    [[nodiscard]] static EventDispatcher& staticEventDispatcher();
};

} // namespace fennick::foundation
