/*
 * Controls the soft keyboard through the focus, and scrolls a form according to whether that
 * keyboard covers the stage.
 */
#include "toolkit/forms/FormUtils.h"

#include "display/controls/Scroller.h"
#include "display/stage/Stage.h"
#include "display/text/TextInput.h"

namespace fennick::toolkit {

using namespace display;

void FormUtils::hideSoftKeyboard(Stage* stage) {
    if (stage)
        stage->moveFocusTo(nullptr);
}

void FormUtils::restoreSoftKeyboardIfNecessary(Stage* stage, Element& target) {
    if (SoftKeyboard::isOpen(stage))
        target.setFocus();
}

void FormUtils::bringIntoView(const Element& element, Scroller* scroller) {
    if (!scroller)
        return;
    if (!SoftKeyboard::coversStage())
        return scroller->ensureElementIsVisible(element);
    // With the element's top at 300, the scroller's at 100 and a padding of 8, it scrolls on by
    // 192. An element above that mark gives a negative distance and scrolls back.
    const double distance = element.stageBounds().top() - scroller->stageBounds().top() - paddingTop();
    scroller->setVerticalScrollPosition(scroller->verticalScrollPosition() + distance);
}

} // namespace fennick::toolkit
