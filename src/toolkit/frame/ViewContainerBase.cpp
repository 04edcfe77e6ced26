/*
 * Keeps the frame's background, its darkening layer and its list of open pop-ups in step with the
 * view. A modal pop-up adds one darkening when it opens and gives it back through
 * handleClosingPopup(), whether it closes by itself or is dismissed.
 */
#include "toolkit/frame/ViewContainerBase.h"

#include "display/navigation/View.h"
#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::toolkit {

using namespace display;

ViewContainerBase::ViewContainerBase() {
    setFullSize();
    setVerticalLayout();
}

View* ViewContainerBase::parentView() const {
    return ancestor<View>();
}

void ViewContainerBase::openPopup(const std::shared_ptr<Callout>& popup, CloseHandler onClose, bool modal) {
    if (!stage() && !created()) {
        // Asked for while the screen is still being built.
        addEventListener(ElementEvent::CREATION_COMPLETE, this, [=, this] { openPopup(popup, onClose, modal); });
        return;
    }
    // A frame that was created but has left the stage opens nothing.
    if (!stage() || popup->isOpen())
        return;

    openPopups_.push_back({popup, modal});
    // The pop-up is captured by reference, since a shared pointer in its own listener would keep
    // it alive.
    popup->addEventListener(PopUpEvent::CLOSE, this, [this, &closed = *popup, onClose](const PopUpEvent& event) {
        handleClosingPopup(closed);
        onClose(event);
    });
    if (modal)
        darkenView();
    popup->open(*parentView(), modal);
}

void ViewContainerBase::handleClosingPopup(Callout& popup) {
    const auto entry =
        std::ranges::find(openPopups_, &popup, [](const OpenPopup& each) { return each.popup.lock().get(); });
    // A pop-up already dealt with is no longer listed, so a second call cannot undo another one's
    // darkening.
    if (entry == openPopups_.end())
        return;
    const bool modal = entry->modal;
    openPopups_.erase(entry);
    popup.removeEventListeners(PopUpEvent::CLOSE, this);
    if (modal)
        undoDarkenView();
}

void ViewContainerBase::dismissPopup(Callout& popup) {
    // Comes first because it removes the listener, so that closing does not reach the handler.
    handleClosingPopup(popup);
    popup.close();
}

void ViewContainerBase::darkenView() {
    View* view = parentView();
    if (numDarkenings_++ > 0 || !view)
        return;
    darkenedBackground_ = view->addElementAt(make<DarkenedBackground>(), view->indexOf(this) + 1);
    darkenedBackground_->show();
}

void ViewContainerBase::undoDarkenView() {
    // Stops at 0. At -1, the next darkenView() would add a layer while darkened() stayed false.
    numDarkenings_ = std::max(numDarkenings_ - 1, 0);
    if (!darkened() && darkenedBackground_)
        std::exchange(darkenedBackground_, nullptr)->removeFromParent();
}

void ViewContainerBase::updateVerticalPaddingDependingOnNotch() {
    setPaddingTop(Notch::offsetTop());
    setPaddingBottom(Notch::offsetBottom());
}

void ViewContainerBase::onAddedToStage() {
    if (std::exchange(hasBackground_, true))
        return;
    createBackground();
    if (AspectRatio::instance())
        updateVerticalPaddingDependingOnNotch();
}

} // namespace fennick::toolkit
