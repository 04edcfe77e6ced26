#pragma once

// Animations of an element's properties and of its filters. The target is held weakly; without one the animation
// still takes its time and ends.
//
//     auto pulse = make<ElementAnimation>(pile, 900ms);
//     pulse->animate(Property::GLOW_BLUR, {{0ms, 12}, {300ms, 24}, {900ms, 72}});
//     pulse->animate(Property::GLOW_ALPHA, 1, 0.3);
//     pulse->addEventListener(Animation::END, this, &Pile::onPulseEnd);
//     pulse->play();
//
//     make<Fade>(label, 200ms, 0, 1)->play();

#include "display/animation/Animation.h"
#include "display/elements/Element.h"

namespace fennick::display {

/// ROTATION is about the centre. GLOW_ and SHADOW_ stand for the target's first filter of that kind.
enum class Property { X, Y, WIDTH, HEIGHT, ROTATION, ALPHA, GLOW_BLUR, GLOW_ALPHA, SHADOW_ALPHA };

class ElementAnimation : public Animation {
public:
    ElementAnimation(std::weak_ptr<Element> target, Milliseconds duration)
        : Animation(duration), target_(std::move(target)) {}

    [[nodiscard]] ElementPtr target() const { return target_.lock(); }
    void setTarget(std::weak_ptr<Element> target) { target_ = std::move(target); }

    void animate(Property property, double from, double to) { addPath(setterOf(property), from, to); }
    void animate(Property property, KeyFrames keyFrames) { addPath(setterOf(property), std::move(keyFrames)); }

private:
    [[nodiscard]] Setter setterOf(Property property) const;

    std::weak_ptr<Element> target_;
};

class Fade : public ElementAnimation {
public:
    Fade(std::weak_ptr<Element> target, Milliseconds duration, double alphaFrom, double alphaTo);

    [[nodiscard]] double alphaFrom() const { return alphaFrom_; }
    [[nodiscard]] double alphaTo() const { return alphaTo_; }
    void setAlphas(double from, double to);

private:
    double alphaFrom_ = 0;
    double alphaTo_ = 1;
};

class Move : public ElementAnimation {
public:
    Move(std::weak_ptr<Element> target, Milliseconds duration, QPointF from, QPointF to);
};

/// Turns the target about its centre, by degrees clockwise.
class Rotate : public ElementAnimation {
public:
    Rotate(std::weak_ptr<Element> target, Milliseconds duration, double angleFrom, double angleTo);
};

} // namespace fennick::display
