#pragma once

// Continues a saved game: cuts its log back to the human's last turn and replays it onto a fresh table.
// The log comes from a file, so nothing in it is trusted.

#include "game/log/GameLogging.h"

namespace fennick::game {

struct RestoringTheGame {
    /// Trims the log in place, replays it and dispatches the outcome on the player set. A log that fails is emptied.
    static void execute(ActivityLog& log);
};

} // namespace fennick::game
