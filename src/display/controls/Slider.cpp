/*
 * Turns the pointer's place into one of a fixed set of values and reports each change that a drag
 * causes. Press, move and release run through beginDrag(), drag() and endDrag(), with dragging_
 * and the tip as the state between them. A new value passes through nearestValue(), and thumbX()
 * turns it back into a place for the thumb.
 */
#include "display/controls/Slider.h"

#include "display/stage/Stage.h"

namespace fennick::display {

// A maximum below the minimum is raised to it, since std::clamp() in nearestValue() needs ordered
// bounds.
Slider::Slider(double minimum, double maximum, double snapInterval)
    : minimum_(minimum), maximum_(std::max(minimum, maximum)), snapInterval_(snapInterval), value_(minimum) {
    assert(snapInterval > 0);
}

void Slider::initialize() {
    SkinnableComponent::initialize();
    addEventListener(PointerEvent::PRESS, this, &Slider::beginDrag);
    addEventListener(PointerEvent::MOVE, this, &Slider::drag);
    addEventListener(PointerEvent::RELEASE, this, &Slider::endDrag);
    addEventListener(PointerEvent::RELEASE_OUTSIDE, this, &Slider::endDrag);
}

void Slider::bindParts(Parts parts) {
    parts_ = std::move(parts);
}

void Slider::setEnabled(bool enabled) {
    if (!enabled)
        endDrag();
    SkinnableComponent::setEnabled(enabled);
}

double Slider::nearestValue(double value) const {
    const double within = std::clamp(value, minimum_, maximum_);
    const double below = minimum_ + std::floor((within - minimum_) / snapInterval_) * snapInterval_;
    const double above = std::min(below + snapInterval_, maximum_);
    return within - below < above - within ? below : above;
}

double Slider::thumbWidth() const {
    const auto thumb = parts_.thumb.lock();
    return thumb ? thumb->preferredSize().width() : 0;
}

double Slider::thumbX() const {
    const double share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    return std::round(share * std::max(width() - thumbWidth(), 0.0));
}

void Slider::beginDrag(const PointerEvent& event) {
    dragging_ = true;
    if (const auto thumb = parts_.thumb.lock())
        thumb->setHeldDown(true);
    showDataTip();
    drag(event);
}

void Slider::drag(const PointerEvent& event) {
    if (!dragging_)
        return;
    event.stopPropagation();
    // The pointer stands for the thumb's middle. With a width of 220 and a thumb of 20, x = 60
    // gives (60 - 10) / 200 = 0.25. Beyond the ends the share leaves 0 to 1, and setValue() clamps
    // the result.
    const double share = (event.localPoint.x() - thumbWidth() / 2) / std::max(width() - thumbWidth(), 1.0);
    const double previous = value_;
    setValue(std::lerp(minimum_, maximum_, share));
    placeDataTip();
    if (value_ != previous)
        dispatchEvent(ControlEvent::CHANGE);
}

void Slider::endDrag() {
    dragging_ = false;
    if (const auto thumb = parts_.thumb.lock())
        thumb->setHeldDown(false);
    // The member is emptied before the tree changes, and the local pointer keeps the tip alive
    // meanwhile. The tip's parent is the group made in showDataTip(), so both leave together.
    if (const auto tip = std::exchange(dataTip_, nullptr); tip && tip->parent())
        tip->parent()->removeFromParent();
}

void Slider::showDataTip() {
    if (dataTip_ || !parts_.createDataTip || !stage())
        return;
    // In the pop-up layer, where no scroller cuts it off.
    const auto anchor = stage()->popUpLayer().add<Group>();
    anchor->setHitArea(HitArea::NONE);
    dataTip_ = anchor->addElement(parts_.createDataTip());
}

void Slider::placeDataTip() {
    if (!dataTip_)
        return;
    dataTip_->setData(QString::number(value_));
    const double left = thumbX() + (thumbWidth() - dataTip_->preferredSize().width()) / 2;
    dataTip_->parent()->setPosition(localToStage({std::round(left), 0}));
}

} // namespace fennick::display
