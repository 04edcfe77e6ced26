#pragma once

// Compares what a table draws with the piles of the running game. The two must agree whenever no card is on its way.

#include "display/paint/Picture.h"

#include <QStringList>

namespace fennick::table {
class GameSkin;
}

namespace fennick::tools {

/// "back", "none", or the picture's number in the front design.
[[nodiscard]] QString nameOfPicture(const display::Picture& picture);

/// One line for each pile or badge that is drawn wrong, and for each card that is out of its place, left shaded or
/// part of no pile. The hand at the foot of the table may be face up or covered; any other must be covered.
[[nodiscard]] QStringList differencesFromModel(const table::GameSkin& skin);

} // namespace fennick::tools
