#pragma once

// For screens that rearrange themselves to suit their size or their state.

#include "display/elements/Group.h"

namespace fennick::toolkit {

/// Whether this width is enough to put side by side what a phone in portrait stacks.
[[nodiscard]] bool hasRoomForRow(double width);

void setRowOrColumnLayout(display::Group& group, bool row, const display::ListLayout& layout);

/// Unlike one that is merely invisible, an element that is not shown takes no room.
void setShown(display::Element& element, bool shown);

} // namespace fennick::toolkit
