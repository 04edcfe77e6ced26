#pragma once

// The arithmetic of the three layouts: what a list of elements needs, and where each of them goes.

#include "display/elements/Element.h"

#include <span>

namespace fennick::display {

using ElementSpan = std::span<const ElementPtr>;

/// Where content sticks out that is larger than its room.
enum class Overflow {
    AS_ALIGNED,
    AT_THE_END, ///< so that scrolling reaches all of it
};

QSizeF measureAbsolute(ElementSpan elements);
void arrangeAbsolute(ElementSpan elements, QSizeF room);

/// A row is a horizontal list, a column a vertical one.
QSizeF measureList(ElementSpan elements, Qt::Orientation direction, const ListLayout& layout);
void arrangeList(ElementSpan elements, Qt::Orientation direction, const ListLayout& layout, QSizeF room,
                 Overflow overflow);

} // namespace fennick::display
