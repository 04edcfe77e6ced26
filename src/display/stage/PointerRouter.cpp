/*
 * Finds the element under a point by walking the tree, and carries each press through to its end.
 * A press records the path from its target up to the root; moves and the release go to the
 * innermost element on it that is still on the stage and enabled. takeOver shortens that path to
 * an ancestor, and cancel ends it. Listeners may change the tree at any time, so paths hold weak
 * pointers and are checked again before each use.
 */
#include "display/stage/PointerRouter.h"

#include <QTransform>

namespace fennick::display {

namespace {

// Later children are asked first and so win over earlier siblings that they overlap. Children may
// be hit outside their parent's box unless it is clipped. HitArea::NONE takes out the whole
// subtree, as does a transform without an inverse, such as a scale of 0.
Element* hit(Element& element, QPointF pointInParent) {
    if (!element.visible() || element.hitArea() == HitArea::NONE)
        return nullptr;
    bool invertible = false;
    const QPointF point = element.transformToParent().inverted(&invertible).map(pointInParent);
    // The far edges are excluded, so a point on the border of two adjoining elements belongs to
    // one of them only.
    const bool inBox = point.x() >= 0 && point.y() >= 0 && point.x() < element.width() && point.y() < element.height();
    if (!invertible || (element.clipped() && !inBox))
        return nullptr;

    for (auto child = element.children().rbegin(); child != element.children().rend(); ++child) {
        if (Element* found = hit(**child, point))
            return found;
    }
    return inBox && element.hitArea() == HitArea::BOX ? &element : nullptr;
}

/// The element itself, or the parent of the outermost disabled one around it.
Element* enabledReceiver(Element* element) {
    // The walk goes on to the root, so the outermost disabled element decides: with a button and
    // its panel both disabled, the panel's parent receives. A disabled root leaves null, which
    // elementUnder replaces by the root.
    Element* receiver = element;
    for (Element* each = element; each; each = each->parent()) {
        if (!each->enabled())
            receiver = each->parent();
    }
    return receiver;
}

bool listens(const ElementPtr& element) {
    return element && element->stage() && enabledReceiver(element.get()) == element.get();
}

std::vector<std::weak_ptr<Element>> pathFrom(Element* element) {
    std::vector<std::weak_ptr<Element>> path;
    for (; element; element = element->parent())
        path.push_back(weak(element));
    return path;
}

ElementPtr innermostListening(const std::vector<std::weak_ptr<Element>>& path) {
    for (const auto& each : path) {
        if (auto element = each.lock(); listens(element))
            return element;
    }
    return nullptr;
}

} // namespace

Element* PointerRouter::elementUnder(QPointF point) const {
    Element* receiver = enabledReceiver(hit(root_, point));
    return receiver ? receiver : &root_;
}

PointerEvent PointerRouter::event() const {
    return {.stagePoint = point_};
}

void PointerRouter::press(QPointF point) {
    // Ends a press that is still open, at its last point, before the new one is recorded.
    cancel();
    point_ = point;
    Element* target = elementUnder(point);
    // Recorded before the event goes out, so that a listener of the press can already take it over
    // or cancel it.
    pressed_ = pathFrom(target);
    target->dispatchEvent(PointerEvent::PRESS, event());
}

void PointerRouter::move(QPointF point) {
    point_ = point;
    if (const auto target = innermostListening(pressed_))
        target->dispatchEvent(PointerEvent::MOVE, event());
}

void PointerRouter::release(QPointF point) {
    point_ = point;
    // Emptied before any event goes out, so listeners that cancel or start a press do not meet the
    // old one.
    const Path pressed = std::exchange(pressed_, {});
    const bool takenOver = std::exchange(takenOver_, false);
    const ElementPtr holder = innermostListening(pressed);
    if (!holder)
        return;
    // After a takeover the release goes to the holder wherever the pointer is, and no click
    // follows.
    if (takenOver) {
        holder->dispatchEvent(PointerEvent::RELEASE, event());
        return;
    }

    // Who is missed and who is clicked is settled first, since listeners of the release may rebuild the tree.
    const ElementPtr target = shared(elementUnder(point));
    // For a press on A and a release on its sibling B, the first element around both is their
    // parent: A gets RELEASE_OUTSIDE, the parent the click.
    const auto firstHit = std::ranges::find_if(pressed, [&](const auto& each) {
        const auto element = each.lock();
        return element && element->contains(target.get());
    });
    const ElementPtr clicked = firstHit == pressed.end() ? nullptr : firstHit->lock();

    target->dispatchEvent(PointerEvent::RELEASE, event());
    releaseOutside({pressed.begin(), firstHit});
    // If the release listeners removed or disabled the clicked element, it and its ancestors get
    // RELEASE_OUTSIDE in place of the click.
    if (listens(clicked))
        clicked->dispatchEvent(PointerEvent::CLICK, event());
    else
        releaseOutside({firstHit, pressed.end()});
}

void PointerRouter::wheel(QPointF point, QPointF delta) {
    elementUnder(point)->dispatchEvent(PointerEvent::WHEEL, {.stagePoint = point, .wheelDelta = delta});
}

void PointerRouter::cancel() {
    takenOver_ = false;
    releaseOutside(std::exchange(pressed_, {}));
}

// Does nothing unless the ancestor is on the pressed path. The path is cut and the takeover noted
// before the losers hear of it, so their listeners meet the new state. If the pressed element
// itself takes over, nobody loses, but the click is still suppressed.
void PointerRouter::takeOver(Element& ancestor) {
    const auto kept = std::ranges::find(pressed_, &ancestor, [](const auto& each) { return each.lock().get(); });
    if (kept == pressed_.end())
        return;
    const Path losers(pressed_.begin(), kept);
    pressed_.erase(pressed_.begin(), kept);
    takenOver_ = true;
    releaseOutside(losers);
}

void PointerRouter::releaseOutside(const Path& path) const {
    // Even an element that was disabled meanwhile must learn that its press is over.
    for (const auto& each : path) {
        if (const auto element = each.lock(); element && element->stage())
            element->dispatchEvent(PointerEvent::RELEASE_OUTSIDE, event());
    }
}

} // namespace fennick::display
