/*
 * Puts a pop-up on the stage's pop-up layer, ties it to its owner and takes it away again. Closing
 * has two steps: withdraw() ends all interaction at once, while the pop-up stays on the layer
 * until its skin has completed the closed state. If the owner leaves the stage, vanish() does both
 * without waiting.
 */
#include "display/navigation/Callout.h"

#include "display/stage/Stage.h"

namespace fennick::display {

void Callout::open(Element& owner, bool modal) {
    Stage* const ownerStage = owner.stage();
    if (open_ || !ownerStage)
        return;

    // The pop-up may still listen to the owner of its last opening, for instance while it fades
    // out.
    releaseOwner();
    owner_ = weak(&owner);
    owner.addEventListener(ElementEvent::RESIZE, this, &Callout::invalidateLayout);
    owner.addEventListener(ElementEvent::REMOVED_FROM_STAGE, this, &Callout::vanish);

    Group& layer = ownerStage->popUpLayer();
    if (modal) {
        // A text editor would otherwise float over the pop-up and go on taking keys.
        ownerStage->moveFocusTo(nullptr);
        // Added before the pop-up, so that it lies beneath it.
        const auto blocker = layer.add<Group>();
        blocker->setFullSize();
        modalBlocker_ = blocker;
    }
    open_ = true;
    setHitArea(HitArea::BOX);
    updateSkin();
    layer.addElement(shared(this));
    invalidateLayout();

    if (created())
        announceOpening();
    else
        addEventListener(ElementEvent::CREATION_COMPLETE, this, &Callout::announceOpening);
}

void Callout::announceOpening() {
    // It may have been closed again before its creation was complete; then no opening is
    // announced.
    if (!open_)
        return;
    onOpen();
    dispatchEvent(PopUpEvent::OPEN);
}

void Callout::close(bool commit, std::any data) {
    if (!open_)
        return;
    // Keeps the pop-up alive to the end of this method, even if a listener or the skin change
    // drops the last other reference.
    const auto self = shared(this);
    withdraw();
    dispatchEvent(PopUpEvent::CLOSE, {.commit = commit, .data = std::move(data)});
    // Only now, since a skin without a fade takes the pop-up off the stage at once, and the listeners may need it
    // there.
    updateSkin();
}

void Callout::withdraw() {
    open_ = false;
    setHitArea(HitArea::NONE);
    // The member is emptied first, so isModal() is already false while the blocker is being
    // removed.
    if (const auto blocker = std::exchange(modalBlocker_, {}).lock())
        blocker->removeFromParent();
    if (Stage* const ownStage = stage(); ownStage && contains(ownStage->focus()))
        ownStage->moveFocusTo(nullptr);
}

void Callout::vanish() {
    withdraw();
    updateSkin();
    leaveLayer();
}

void Callout::onSkinStateComplete() {
    // A pop-up that was opened again during its fade has open_ set and stays.
    if (!open_ && owner())
        leaveLayer();
}

void Callout::leaveLayer() {
    releaseOwner();
    removeFromParent();
}

void Callout::releaseOwner() {
    // Only the listeners go. owner_ keeps its value, so owner() still answers after closing.
    if (Element* const formerOwner = owner()) {
        formerOwner->removeEventListener(ElementEvent::RESIZE, this, &Callout::invalidateLayout);
        formerOwner->removeEventListener(ElementEvent::REMOVED_FROM_STAGE, this, &Callout::vanish);
    }
}

std::string_view Callout::skinState() const {
    return open_ ? SkinnableContainer::skinState() : "closed";
}

} // namespace fennick::display
