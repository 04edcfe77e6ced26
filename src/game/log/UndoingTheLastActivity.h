#pragma once

// Takes back the active player's last move with all that followed it: draws, refills, clearings and, at the start of
// a turn, the whole turns of the other players. A shuffle is not taken back.

#include "game/log/GameLogging.h"

namespace fennick::game {

struct UndoingTheLastActivity {
    [[nodiscard]] static bool isPossible(const ActivityLog& log);
    /// Shortens the log and returns the move. If the log does not fit the table, both stay as they were.
    static std::optional<Activity> execute(ActivityLog& log);
};

} // namespace fennick::game
