/*
 * Works the app one random step at a time and collects what goes wrong in problems_. A step may
 * first draw a new mood, which sets how wild the actions are and how often the network fails; then
 * it lets the network cooperate, performs one action and inspects the result. Actions find their
 * targets among the controls that are in reach, and goHome() leads back to the first screen from
 * wherever the steps have ended. heldAt_ links the steps: while it holds a point, the pointer is
 * still down.
 */
#include "autoplay/monkey/Monkey.h"

#include "autoplay/monkey/Dice.h"
#include "autoplay/monkey/Inspection.h"
#include "autoplay/monkey/Launch.h"
#include "display/controls/Scroller.h"
#include "display/navigation/ViewNavigator.h"
#include "tables/TablePlayer.h"

namespace fennick::tools {

using namespace display;

namespace {

constexpr double CHANCE_OF_PAINTING = 0.01;
constexpr int MAX_TURNS_OF_WHEEL = 20;
constexpr int MAX_STEPS_HOME = 100;
/// Time passes in leaps, as on a device that drops frames: drawing each frame would take most of a run.
constexpr Milliseconds LEAP = 700ms;

// A Scroller's press listener does not count, since otherwise the whole scrolled area would be a
// target beside the controls in it.
bool listensToPointer(const Element& element) {
    return element.hasEventListener(PointerEvent::CLICK) ||
           (element.hasEventListener(PointerEvent::PRESS) && !dynamic_cast<const Scroller*>(&element));
}

void collectControls(Element& element, std::vector<Element*>& found) {
    // Leaves out the children too, as nothing inside a hidden, disabled or flattened element can
    // be tapped.
    if (!element.visible() || !element.enabled() || element.scaleX() == 0)
        return;
    if (listensToPointer(element))
        found.push_back(&element);
    for (const ElementPtr& child : element.children())
        collectControls(*child, found);
}

} // namespace

Monkey::Monkey(Launch& launch, Dice& dice)
    : launch_(launch), driver_(launch.driver), dice_(dice), network_(launch.server, dice) {}

const char* Monkey::step() {
    // The step that draws a mood does not use it up: with 20 drawn, the mood lasts for this step
    // and 20 more.
    if (--mood_.stepsLeft < 0) {
        mood_ = {.wildness = dice_.oneOf({0.02, 0.1, 0.4, 0.9}),
                 .faults = dice_.oneOf({0.0, 0.0, 0.01, 0.1}),
                 .stepsLeft = dice_.between(20, 200)};
        // Keeps a fault of the last mood from lasting into one that is meant to have none.
        launch_.server.clearFaults();
    }
    if (dice_.chance(mood_.faults))
        network_.injectFault();
    network_.cooperate();

    const Action action = dice_.chance(mood_.wildness) ? chooseWild() : chooseSensible();
    (this->*action.perform)();
    inspect();
    if (dice_.chance(CHANCE_OF_PAINTING))
        driver_.stage().render();
    return action.name;
}

void Monkey::inspect() {
    driver_.settle();
    if (!driver_.stage().atRest())
        problems_ << "The layout does not come to rest.";
    // A held card is on its way between places, so the table is compared only once the pointer is
    // up.
    if (TablePlayer::myTurn() && !heldAt_)
        problems_ << faultsOfTable();
}

void Monkey::goHome() {
    letGo();
    // With faults left on, a wait for the server might not end, and would be taken for a stall.
    launch_.server.clearFaults();
    for (int attempt = 0; attempt < MAX_STEPS_HOME && problems_.isEmpty(); ++attempt) {
        bePatient();
        const bool covered = openPopup(driver_) != nullptr;
        // One view left on the navigator with no pop-up over it means home.
        if (!covered && ViewNavigator::current()->length() == 1)
            return;
        // Choosing by chance gets past a pop-up that reacts to only one of the two ways.
        if (covered && dice_.chance(0.5))
            answerPopup();
        else
            pressBack();
    }
    problems_ << "There is no way back to the home screen.";
}

void Monkey::bePatient() {
    const Milliseconds end = launch_.sandbox.clock.now() + TablePlayer::LONGEST_WAIT;
    // At least one leap passes even if nothing keeps the user waiting. The end is checked after
    // each leap, so the wait may overrun it by up to 700 ms.
    do {
        pass(LEAP);
    } while (keepsUserWaiting(driver_) && launch_.sandbox.clock.now() < end);
    if (keepsUserWaiting(driver_))
        problems_ << "The app has stalled.";
}

void Monkey::pass(Milliseconds duration) {
    launch_.sandbox.clock.jump(duration);
    network_.cooperate();
}

void Monkey::letGo() {
    // Empties heldAt_ before the release, so a second call does nothing.
    if (const auto point = std::exchange(heldAt_, std::nullopt))
        driver_.release(*point);
}

QPointF Monkey::anyPoint() {
    return anyPointOf(driver_.stage());
}

QPointF Monkey::anyPointOf(const Element& element) {
    const QRectF box = element.stageBounds();
    // fraction() stays below 1, so the point lies from the left and top edges up to the right and
    // bottom ones. Braces draw x before y, which keeps a seed repeatable.
    return {box.left() + dice_.fraction() * box.width(), box.top() + dice_.fraction() * box.height()};
}

QPointF Monkey::anyPointOfControl() {
    const ElementPtr control = anyControl();
    return control ? anyPointOf(*control) : anyPoint();
}

ElementPtr Monkey::anyControl() {
    const auto popup = openPopup(driver_);
    std::vector<Element*> controls;
    // Under an open pop-up, only its own controls are candidates. The result is null if there are
    // none, which callers must expect.
    collectControls(popup ? static_cast<Element&>(*popup) : driver_.stage(), controls);
    return controls.empty() ? nullptr : shared(dice_.oneOf(controls));
}

void Monkey::tapControl() {
    scrollToAndTap(anyControl());
}

void Monkey::scrollToAndTap(const ElementPtr& element) {
    letGo();
    if (!element)
        return;
    // Does nothing for an element outside a Scroller. The position is read anew on each turn,
    // because the wheel moves the element.
    for (int turn = 0; turn < MAX_TURNS_OF_WHEEL && element->ancestor<Scroller>(); ++turn) {
        const QRectF window = element->ancestor<Scroller>()->stageBounds();
        const double y = StageDriver::centerOf(*element).y();
        if (y > window.top() && y < window.bottom())
            break;
        // With a window from 100 to 500 and the element's centre at 620, this turns by -2 until
        // the centre is above 500. After 20 turns the tap follows wherever the element then is.
        driver_.wheel(window.center(), y <= window.top() ? 2 : -2);
    }
    driver_.tap(element);
}

} // namespace fennick::tools
