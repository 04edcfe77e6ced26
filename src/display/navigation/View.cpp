#include "display/navigation/View.h"

#include "platform/core/ProcessWide.h"

namespace fennick::display {

// A factory takes no arguments, yet a view needs its context while it is being built. So the context waits in the
// process-wide state for the next view's constructor.

View::View() : context_(std::exchange(processWide<Context>(), {})) {
    setFullSize();
}

std::shared_ptr<View> View::build(const ViewFactory& factory, Context context) {
    processWide<Context>() = std::move(context);
    return factory();
}

void View::activate() {
    active_ = true;
    onActivate();
    dispatchEvent(ACTIVATE);
}

void View::deactivate() {
    active_ = false;
    onDeactivate();
    dispatchEvent(DEACTIVATE);
}

bool View::offerBackKey() {
    const Event event{.type = &BACK_KEY_PRESSED, .target = this, .currentTarget = this};
    onBackKeyPressed(event);
    return dispatchEvent(BACK_KEY_PRESSED) && !event.defaultPrevented;
}

} // namespace fennick::display
