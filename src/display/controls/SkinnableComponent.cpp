/*
 * Joins a control to its skin. chooseSkin() puts the skin on or swaps it, and updateSkin() passes
 * on changed properties and state. The control shares ownership of the skin, which points back by
 * a plain host_ that is cleared when the control goes or the skin comes off.
 */
#include "display/controls/SkinnableComponent.h"

namespace fennick::display {

SkinnableComponent::SkinnableComponent() {
    setStyle(Style::DISABLED_ALPHA, 1);
}

SkinnableComponent::~SkinnableComponent() {
    if (skin_)
        skin_->host_ = nullptr;
}

void SkinnableComponent::initialize() {
    chooseSkin();
}

std::string_view SkinnableComponent::skinState() const {
    return enabled() ? "normal" : "disabled";
}

void SkinnableComponent::setEnabled(bool enabled) {
    if (enabled == this->enabled())
        return;
    Group::setEnabled(enabled);
    updateSkin();
}

void SkinnableComponent::onStyleChanged(StyleChange change) {
    // A skin binds callbacks to its control, so none is put on during construction.
    if (weak_from_this().expired())
        return;
    if (change.affects(Style::SKIN))
        chooseSkin();
    if (skin_) {
        skin_->styleChanged(change);
        skin_->invalidateSize();
    }
}

void SkinnableComponent::chooseSkin() {
    const SkinClass wanted = style(Style::SKIN, defaultSkin());
    if (std::exchange(skinClass_, wanted) == wanted)
        return;

    if (const auto oldSkin = std::exchange(skin_, nullptr)) {
        removeEventListeners(oldSkin.get());
        removeChild(oldSkin.get());
        oldSkin->host_ = nullptr;
    }
    const auto newSkin = wanted.create();
    newSkin->host_ = this;
    newSkin->setFullSize();
    insertChild(newSkin, 0);
    newSkin->createChildren();
    // Stored only now, so an updateSkin() during createChildren() finds no skin and leaves the
    // unfinished one alone.
    skin_ = newSkin;
    updateSkin();
}

void SkinnableComponent::updateSkin() {
    // A hook may exchange the skin; this copy keeps the present one alive until the end.
    const auto skin = skin_;
    if (!skin)
        return;
    skin->invalidateSize();
    skin->commitProperties();
    // A new skin's state is empty, so its first update commits the control's.
    if (const auto state = skinState(); state != skin->state_) {
        skin->state_ = state;
        skin->commitCurrentState();
    }
}

} // namespace fennick::display
