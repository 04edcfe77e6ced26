#pragma once

// Picks the drop target for a dragged element: the one that it covers most.

#include <span>

namespace fennick::display {

class Element;
struct PointerEvent;

class Overlapping {
public:
    using Targets = std::span<const Element* const>;

    /// The event is one that the dragged element is handling. The targets lie in a container that starts at the
    /// cut-out's insets; the indices of `moreTargets` follow those of `targets`. Of equal overlaps the first wins.
    static int determineHighestOverlapIn(const PointerEvent& event, int defaultIndex, Targets targets,
                                         Targets moreTargets = {});
};

} // namespace fennick::display
