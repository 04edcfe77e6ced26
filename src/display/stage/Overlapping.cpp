#include "display/stage/Overlapping.h"

#include "display/elements/Element.h"
#include "display/stage/Notch.h"

namespace fennick::display {

namespace {

/// The area between the first corner of the target that lies in the dragged element and that element's opposite corner.
double overlap(const QRectF& dragged, const Element& element) {
    const QRectF target(element.position() + QPointF(Notch::offsetLeft(), Notch::offsetTop()), element.size());
    const std::array<std::pair<QPointF, QPointF>, 4> corners{{{target.topLeft(), dragged.bottomRight()},
                                                              {target.topRight(), dragged.bottomLeft()},
                                                              {target.bottomLeft(), dragged.topRight()},
                                                              {target.bottomRight(), dragged.topLeft()}}};
    for (const auto& [corner, opposite] : corners) {
        if (dragged.contains(corner))
            return std::abs((opposite.x() - corner.x()) * (opposite.y() - corner.y()));
    }
    return 0;
}

} // namespace

int Overlapping::determineHighestOverlapIn(const PointerEvent& event, int defaultIndex, Targets targets,
                                           Targets moreTargets) {
    // The element's own bounds, not the event's local point: a listener may have moved it after the event set out.
    const QRectF dragged = event.currentElement()->stageBounds();
    int best = defaultIndex;
    double bestOverlap = 0;
    int index = 0;
    for (const Targets list : {targets, moreTargets}) {
        for (const Element* target : list) {
            if (const double area = overlap(dragged, *target); area > bestOverlap) {
                bestOverlap = area;
                best = index;
            }
            ++index;
        }
    }
    return best;
}

} // namespace fennick::display
