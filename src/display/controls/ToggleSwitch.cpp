/*
 * Lets a switch be dragged as well as tapped, with the thumb's position kept apart from the
 * selected state. A press notes where it began, moves that reach a threshold start a drag, and
 * dropThumb() turns the position into a selection. slideThumb() then brings the thumb to the
 * matching end.
 */
#include "display/controls/ToggleSwitch.h"

#include "display/animation/Animation.h"
#include "display/controls/Scroller.h"

namespace fennick::display {

namespace {

constexpr Milliseconds SLIDE_TIME{125};

} // namespace

ToggleSwitch::ToggleSwitch(bool selected) : slide_(make<Animation>(SLIDE_TIME)), thumbPosition_(selected ? 1 : 0) {
    ToggleButton::setSelected(selected);
}

void ToggleSwitch::initialize() {
    ToggleButton::initialize();
    addEventListener(PointerEvent::PRESS, this, [this](const PointerEvent& event) { pressX_ = event.localPoint.x(); });
    addEventListener(PointerEvent::MOVE, this, &ToggleSwitch::dragThumb);
    addEventListener(PointerEvent::RELEASE_OUTSIDE, this, &ToggleSwitch::dropThumb);
    addEventListener(ElementEvent::REMOVED_FROM_STAGE, this, &ToggleSwitch::dropThumb);
}

void ToggleSwitch::setSelected(bool selected) {
    if (selected == this->selected())
        return;
    ToggleButton::setSelected(selected);
    slideThumb();
}

void ToggleSwitch::onReleased() {
    if (dragging_)
        dropThumb();
    else
        ToggleButton::onReleased();
}

void ToggleSwitch::dragThumb(const PointerEvent& event) {
    const double distance = event.localPoint.x() - pressX_;
    if (!dragging_ && std::abs(distance) < dragThreshold())
        return;
    event.stopPropagation();
    dragging_ = true;
    slide_->stop();
    setHeldDown(true);
    // The drag starts from the selected end: on a switch 100 wide that is on, 30 to the left gives
    // 0.7, which still counts as on when dropped.
    changeProperty(thumbPosition_, std::clamp((selected() ? 1 : 0) + distance / width(), 0.0, 1.0));
}

void ToggleSwitch::dropThumb() {
    // Release, release outside and removal can each end a drag, and the exchange lets only the
    // first of them act.
    if (!std::exchange(dragging_, false))
        return;
    if (enabled() && stage())
        selectByUser(thumbPosition_ >= 0.5);
    setHeldDown(false);
    // Needed even if the selection stays the same, to bring a thumb left at 0.7 back to 1.
    slideThumb();
}

void ToggleSwitch::slideThumb() {
    const double goal = selected() ? 1 : 0;
    slide_->stop();
    if (!created() || !stage()) {
        changeProperty(thumbPosition_, goal);
        return;
    }
    slide_->clearPaths();
    slide_->addPath(Task<double>{this, [this](double position) { changeProperty(thumbPosition_, position); }},
                    thumbPosition_, goal);
    slide_->play();
}

} // namespace fennick::display
