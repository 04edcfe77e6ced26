/*
 * Turns a property into a setter that writes to the target element, and builds fades, moves and
 * turns from such setters. Each setter looks the target up again for every value, so a target that
 * is gone is passed over and one set later is picked up. Timing and easing stay with Animation.
 */
#include "display/animation/ElementAnimation.h"

namespace fennick::display {

namespace {

void setProperty(Element& element, Property property, double value) {
    switch (property) {
    case Property::X:
        return element.setX(value);
    case Property::Y:
        return element.setY(value);
    case Property::WIDTH:
        return element.setWidth(value);
    case Property::HEIGHT:
        return element.setHeight(value);
    case Property::ROTATION:
        // The centre is a fraction of the size and is set with every value, so it replaces another
        // centre that the element was given.
        element.setRotationCenter({0.5, 0.5});
        return element.setRotation(value);
    case Property::ALPHA:
        return element.setAlpha(value);
    case Property::GLOW_BLUR:
        return element.changeFilter<Glow>([value](Glow& glow) { glow.blur = value; });
    case Property::GLOW_ALPHA:
        return element.changeFilter<Glow>([value](Glow& glow) { glow.alpha = value; });
    case Property::SHADOW_ALPHA:
        return element.changeFilter<DropShadow>([value](DropShadow& shadow) { shadow.alpha = value; });
    }
}

} // namespace

Animation::Setter ElementAnimation::setterOf(Property property) const {
    // Capturing the bare pointer is enough, because the setter is stored in this animation's own
    // paths.
    return [this, property](double value) {
        if (const auto element = target())
            setProperty(*element, property, value);
    };
}

Fade::Fade(std::weak_ptr<Element> target, Milliseconds duration, double alphaFrom, double alphaTo)
    : ElementAnimation(std::move(target), duration) {
    setAlphas(alphaFrom, alphaTo);
}

void Fade::setAlphas(double from, double to) {
    alphaFrom_ = from;
    alphaTo_ = to;
    // Drops every path, also one added through animate(). Without this the old alpha path would go
    // on running beside the new one.
    clearPaths();
    animate(Property::ALPHA, from, to);
}

Move::Move(std::weak_ptr<Element> target, Milliseconds duration, QPointF from, QPointF to)
    : ElementAnimation(std::move(target), duration) {
    // Both paths get the same eased progress, so the target moves along a straight line.
    animate(Property::X, from.x(), to.x());
    animate(Property::Y, from.y(), to.y());
}

Rotate::Rotate(std::weak_ptr<Element> target, Milliseconds duration, double angleFrom, double angleTo)
    : ElementAnimation(std::move(target), duration) {
    animate(Property::ROTATION, angleFrom, angleTo);
}

} // namespace fennick::display
