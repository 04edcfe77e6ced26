#pragma once

// Finds the element under the pointer, and turns presses, moves and releases into the events of elements.

#include "display/elements/Element.h"

namespace fennick::display {

class PointerRouter {
public:
    explicit PointerRouter(Element& root) : root_(root) {}

    [[nodiscard]] Element* elementUnder(QPointF point) const;

    void press(QPointF point);
    void move(QPointF point);
    void release(QPointF point);
    void wheel(QPointF point, QPointF delta);

    void cancel();
    void takeOver(Element& ancestor);

private:
    using Path = std::vector<std::weak_ptr<Element>>;

    void releaseOutside(const Path& path) const;
    [[nodiscard]] PointerEvent event() const;

    Element& root_;
    /// The pressed element and its ancestors as they were at the press.
    Path pressed_;
    bool takenOver_ = false;
    QPointF point_;
};

} // namespace fennick::display
