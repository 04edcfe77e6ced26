/*
 * Holds the width limit for rows, the switch between row and column, and the joint change of
 * visibility and layout.
 */
#include "toolkit/layout/Arranging.h"

#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

using namespace display;

bool hasRoomForRow(double width) {
    constexpr double LEAST_WIDTH = 600; // dp
    // The limit itself is enough: dp(600) already gives a row.
    return width >= dp(LEAST_WIDTH);
}

void setRowOrColumnLayout(Group& group, bool row, const ListLayout& layout) {
    if (row)
        group.setRowLayout(layout);
    else
        group.setColumnLayout(layout);
}

void setShown(Element& element, bool shown) {
    element.setVisible(shown);
    element.setIncludeInLayout(shown);
}

} // namespace fennick::toolkit
