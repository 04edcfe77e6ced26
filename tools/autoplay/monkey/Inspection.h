// What the running app shows, and whether that is sound.
#pragma once

#include "display/navigation/Callout.h"

namespace fennick::tools {

class StageDriver;

/// The frontmost pop-up that is open, or null.
[[nodiscard]] std::shared_ptr<display::Callout> openPopup(const StageDriver& driver);

/// The class of the open pop-up, or else of the screen. The online game has a name of its own.
[[nodiscard]] QString nameOfFront(const StageDriver& driver);

/// Whether the app leaves the user nothing to do but wait: for its start, for the server or for another player's move.
[[nodiscard]] bool keepsUserWaiting(const StageDriver& driver);

/// One line for each card of the running game that is not in exactly one pile, and for each that the table draws
/// wrong. Ask only while the table waits for a move and no card is held.
[[nodiscard]] QStringList faultsOfTable();

} // namespace fennick::tools
