/*
 * Narrows a pointer event's targets to elements; a target of another type, or none, yields null.
 */
#include "display/elements/Events.h"

#include "display/elements/Element.h"

namespace fennick::display {

Element* PointerEvent::targetElement() const {
    return dynamic_cast<Element*>(target);
}

Element* PointerEvent::currentElement() const {
    return dynamic_cast<Element*>(currentTarget);
}

} // namespace fennick::display
