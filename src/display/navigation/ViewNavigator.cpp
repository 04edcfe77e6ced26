/*
 * Navigation calls edit the stack at once and leave pendingArrival_ as a note; changeView() later
 * turns the stack's top into a view. Before that, dismissActiveView() either stores a covered
 * view's data in its entry or collects a popped view's return object. activeIndex_ decides between
 * the two.
 */
#include "display/navigation/ViewNavigator.h"

#include "display/stage/Stage.h"

namespace fennick::display {

namespace {

struct CurrentNavigator {
    std::weak_ptr<ViewNavigator> navigator;
};

} // namespace

ViewNavigator* ViewNavigator::current() {
    return processWide<CurrentNavigator>().navigator.lock().get();
}

void ViewNavigator::initialize() {
    processWide<CurrentNavigator>().navigator = weak(this);
    setFullSize();
}

void ViewNavigator::onAddedToStage() {
    stage()->addEventListener(KeyEvent::KEY_DOWN, this, &ViewNavigator::onKeyDown);
}

void ViewNavigator::pushView(ViewFactory factory, std::any data) {
    stack_.push_back({std::move(factory), std::move(data)});
    scheduleChange(Arrival::PUSHED);
}

void ViewNavigator::popView() {
    popTo(length() - 1);
}

void ViewNavigator::popToFirstView() {
    popTo(1);
}

void ViewNavigator::quitApp() {
    // The flag is set even with no active view, and a second call returns here, so onAppQuit()
    // runs at most once.
    if (std::exchange(quit_, true) || !activeView_)
        return;
    activeView_->onAppQuit();
}

void ViewNavigator::popTo(int newLength) {
    // popView() asks for length 0 when one view is left and for -1 on an empty stack; both end
    // here.
    if (newLength < 1 || newLength >= length())
        return;
    stack_.resize(newLength);
    // Popping three views to one clears index 2. Two pushes in the same turn would make that index
    // valid again, but for another view's entry, whose data the dismissal would then overwrite.
    if (activeIndex_ >= newLength)
        activeIndex_.reset();
    scheduleChange(Arrival::POPPED_BACK_TO);
}

void ViewNavigator::scheduleChange(Arrival arrival) {
    // Only the first step of a turn schedules the change; later ones just replace the arrival.
    if (!std::exchange(pendingArrival_, arrival))
        callLater({this, &ViewNavigator::changeView});
}

void ViewNavigator::changeView() {
    if (quit_)
        return;
    // The arrival is still pending during the dismissal, so a view that navigates in its
    // deactivation alters this change instead of scheduling a second one.
    std::any returnedObject = dismissActiveView();
    const Arrival arrival = *std::exchange(pendingArrival_, std::nullopt);
    if (arrival == Arrival::PUSHED)
        returnedObject.reset();

    // A copy, since the view may navigate on while it is being built.
    const Entry top = stack_.back();
    // Set before the build, so that a pop during the build can clear it.
    activeIndex_ = length() - 1;
    activeView_ = View::build(top.factory, {weak(this), arrival, top.data, std::move(returnedObject)});
    addElement(activeView_);
    activeView_->addEventListener(ElementEvent::CREATION_COMPLETE, activeView_.get(), &View::activate);
    dispatchEvent(VIEW_CHANGE);
}

std::any ViewNavigator::dismissActiveView() {
    if (!activeView_)
        return {};
    activeView_->deactivate();
    std::any returnedObject;
    if (activeIndex_)
        stack_[*activeIndex_].data = activeView_->data();
    else
        returnedObject = activeView_->createReturnObject();
    removeElement(activeView_);
    activeView_.reset();
    return returnedObject;
}

void ViewNavigator::onKeyDown(const KeyEvent& event) {
    if (!event.isBackKey() || !activeView_ || pendingArrival_)
        return;
    // A view that has navigated by itself is not popped on top of that.
    if (activeView_->offerBackKey() && !pendingArrival_)
        popView();
}

} // namespace fennick::display
