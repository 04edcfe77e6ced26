/*
 * Decides through a process-wide factory which class of handler a request gets, and runs the tasks
 * around an ad without showing one. A request obtains a handler from that factory, hands it the
 * two tasks and starts it, and the base class then runs both back to back. The task makers do
 * nothing by themselves: what they return is meant to be passed in as such a task.
 */
#include "toolkit/placements/InterstitialAdHandler.h"

#include "display/navigation/Callout.h"
#include "display/navigation/ViewNavigator.h"
#include "platform/core/ProcessWide.h"

namespace fennick::toolkit {

using namespace display;

namespace {

struct InterstitialSlot {
    InterstitialAdHandler::Factory factory = [](const QString& unitName, Element& owner) {
        return make<InterstitialAdHandler>(unitName, owner);
    };
};

} // namespace

void InterstitialAdHandler::setClassType(Factory factory) {
    processWide<InterstitialSlot>().factory = std::move(factory);
}

std::shared_ptr<InterstitialAdHandler> InterstitialAdHandler::newInstance(const QString& unitName, Element& owner) {
    return processWide<InterstitialSlot>().factory(unitName, owner);
}

void InterstitialAdHandler::request(const QString& unitName, Element& owner, Task<> beforeLoading, Task<> completion) {
    const auto handler = newInstance(unitName, owner);
    // Both tasks go in before the start, because the base handler runs them inside that very call.
    handler->taskBeforeLoading = std::move(beforeLoading);
    handler->taskCompletion = std::move(completion);
    handler->showOrIgnoreAd();
}

Task<> InterstitialAdHandler::openInternalAd(std::shared_ptr<Callout> popup, Element& owner) {
    // The closure shares ownership of the pop-up, which therefore lives at least as long as the
    // task, but holds the owner by plain reference.
    return {&owner, [popup = std::move(popup), &owner] { popup->open(owner, true); }};
}

Task<> InterstitialAdHandler::pushView(ViewNavigator& navigator, ViewFactory view, std::any data) {
    return {&navigator,
            [&navigator, view = std::move(view), data = std::move(data)] { navigator.pushView(view, data); }};
}

// Keeps only a weak pointer, so a handler that lives on does not keep the screen alive.
InterstitialAdHandler::InterstitialAdHandler(QString unitName, Element& owner)
    : BaseAdHandler(std::move(unitName)), owner_(weak(&owner)) {}

void InterstitialAdHandler::showOrIgnoreAd() {
    taskBeforeLoading();
    taskCompletion();
}

} // namespace fennick::toolkit
