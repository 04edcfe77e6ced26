#pragma once

// The deferred work of a tree: measuring upwards, laying out downwards, and the life-cycle events that follow.

#include <QSizeF>

namespace fennick::display {

class Element;

class LayoutPass {
public:
    /// Works until nothing is pending. Returns false if listeners keep invalidating the tree.
    static bool run(Element& root);

    /// Brings the natural sizes of an element and of those below it up to date.
    static void measure(Element& element);

private:
    struct Phase;

    static void passSizeChangeOn(Element& element, QSizeF formerNaturalSize);
    static void layOut(Element& element);
    /// Sends the events of the first phase that has any due. Returns whether there were any.
    static bool announceNextPhase(Element& root);
};

} // namespace fennick::display
