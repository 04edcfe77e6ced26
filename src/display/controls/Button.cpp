/*
 * Follows a press from its start to its end and derives the skin state from it. pressed_ says that
 * a press on the button is still open, down_ that the pointer is also over it, so dragging off
 * raises the button and dragging back lowers it. A release that ends an open press calls
 * onReleased(), where ToggleButton flips its selection.
 */
#include "display/controls/Button.h"

#include "display/controls/ButtonSkinBase.h"

namespace fennick::display {

Button::Button(QString label, const QString& styleName) : label_(std::move(label)) {
    setStyleName(styleName);
}

void Button::initialize() {
    addEventListener(PointerEvent::PRESS, this, &Button::onPress);
    addEventListener(PointerEvent::MOVE, this, &Button::onMove);
    addEventListener(PointerEvent::RELEASE, this, &Button::onRelease);
    addEventListener(PointerEvent::RELEASE_OUTSIDE, this, &Button::endPress);
    // Without this, a button removed in the middle of a press would keep pressed_ and look down
    // when it is added again.
    addEventListener(ElementEvent::REMOVED_FROM_STAGE, this, &Button::endPress);
    SkinnableComponent::initialize();
}

SkinClass Button::defaultSkin() const {
    return skinClass<ButtonSkinBase>();
}

std::string_view Button::skinState() const {
    if (!enabled())
        return "disabled";
    return down_ || heldDown_ ? "down" : "up";
}

void Button::setEnabled(bool enabled) {
    // Closes the press, so that a release that still arrives does not reach onReleased().
    if (!enabled)
        endPress();
    SkinnableComponent::setEnabled(enabled);
}

void Button::onPress() {
    pressed_ = true;
    changeProperty(down_, true);
}

void Button::onMove(const PointerEvent& event) {
    changeProperty(down_, pressed_ && box().contains(event.localPoint));
}

void Button::onRelease() {
    if (!std::exchange(pressed_, false))
        return;
    // The skin goes from down to the outcome in one step, without showing the old value as up in between.
    down_ = false;
    onReleased();
    // down_ was assigned without changeProperty(), so the skin has to be updated here even if
    // onReleased() changed nothing.
    updateSkin();
}

void Button::endPress() {
    pressed_ = false;
    changeProperty(down_, false);
}

std::string_view ToggleButton::skinState() const {
    const auto state = Button::skinState();
    if (!selected_)
        return state;
    if (state == "disabled")
        return "disabledAndSelected";
    return state == "down" ? "downAndSelected" : "upAndSelected";
}

void ToggleButton::selectByUser(bool selected) {
    if (selected == selected_)
        return;
    // Set before the event, so listeners already read the new value.
    setSelected(selected);
    dispatchEvent(ControlEvent::CHANGE);
}

} // namespace fennick::display
