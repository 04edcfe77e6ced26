// The monkey's steps that take no heed of what the app expects.

#include "autoplay/monkey/Dice.h"
#include "autoplay/monkey/Launch.h"
#include "autoplay/monkey/Monkey.h"
#include "platform/DeviceFacts.h"
#include "tables/TablePlayer.h"

namespace fennick::tools {

Monkey::Action Monkey::chooseWild() {
    // tapControl, pressBack and waitAMoment are steps of the sensible kind too. All entries take
    // no arguments, since an Action holds a plain member pointer.
    static constexpr Action ACTIONS[]{
        {"tap a control", &Monkey::tapControl},
        {"tap anywhere", &Monkey::tapAnywhere},
        {"tap twice", &Monkey::tapTwice},
        {"drag anywhere", &Monkey::dragAnywhere},
        {"drag a control onto another", &Monkey::dragControl},
        {"hold or release", &Monkey::holdOrRelease},
        {"turn the wheel", &Monkey::turnWheel},
        {"press a key", &Monkey::pressAnyKey},
        {"type", &Monkey::typeAnything},
        {"press back", &Monkey::pressBack},
        {"resize", &Monkey::resize},
        {"wait a moment", &Monkey::waitAMoment},
        {"let the clock jump", &Monkey::jumpClock},
        {"set the date", &Monkey::setDate},
        {"provoke a peer", &Monkey::provokePeer},
    };
    return dice_.oneOf(ACTIONS);
}

void Monkey::tapAnywhere() {
    // A pointer still held by holdOrRelease() is let go before a new gesture begins.
    letGo();
    driver_.tap(anyPoint());
}

void Monkey::tapTwice() {
    letGo();
    // Drawn once, so the second tap lands on the same spot even if the first has moved or closed
    // the control.
    const QPointF point = anyPointOfControl();
    driver_.tap(point);
    driver_.wait(Milliseconds(dice_.between(0, 60)));
    driver_.tap(point);
}

void Monkey::dragAnywhere() {
    letGo();
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and a seed must repeat the run. In the end point below, a drawn 0 becomes -40 and 400
    // becomes 440.
    const QPointF from = anyPoint();
    // Also out of the window.
    driver_.drag(from, anyPoint() * 1.2 - QPointF(40, 40));
}

void Monkey::dragControl() {
    letGo();
    // Drawn ahead of the call for the same reason as in dragAnywhere().
    const QPointF from = anyPointOfControl();
    driver_.drag(from, anyPointOfControl());
}

/// What is held stays so through keys, resizes and the passing of time.
void Monkey::holdOrRelease() {
    if (heldAt_)
        return letGo();
    // The point is kept up to date with the pointer, so that a later letGo() knows where it is.
    heldAt_ = anyPointOfControl();
    driver_.press(*heldAt_);
    if (dice_.chance(0.5)) {
        heldAt_ = anyPoint();
        driver_.moveTo(*heldAt_);
    }
}

void Monkey::turnWheel() {
    // Unlike the taps and drags, the wheel leaves a held pointer down.
    const QPointF point = anyPoint();
    driver_.wheel(point, dice_.between(-10, 10));
}

void Monkey::pressAnyKey() {
    const Qt::Key key =
        dice_.oneOf({Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Delete,
                     Qt::Key_Left, Qt::Key_Down, Qt::Key_Home, Qt::Key_Space, Qt::Key_A, Qt::Key_X, Qt::Key_Z});
    // No modifier is listed twice, so plain keys are favoured over Shift and Control.
    driver_.pressKey(key, dice_.oneOf({Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier}));
}

void Monkey::typeAnything() {
    // Typing goes key by key with short texts. Pasting brings in what is awkward to type: 300
    // letters at once, line breaks, mark-up with place markers, and nothing but blanks.
    if (dice_.chance(0.5))
        return driver_.type(dice_.oneOf({u"7"_qs, u"31"_qs, u"1990"_qs, u"a@b.cc"_qs, u" \""_qs, u"ß\U0001F98A"_qs}));
    driver_.paste(dice_.oneOf({QString(300, u'W'), u"one\ntwo\r\nEND"_qs, u"<a href='x'>&amp;%1{0}"_qs,
                               u"\u05E9\u05DC\u05D5\u05DD"_qs, u"\t \t"_qs}));
}

void Monkey::pressBack() {
    driver_.pressBack();
}

void Monkey::resize() {
    if (dice_.chance(0.5))
        return driver_.rotate();
    // The other half of the time, any size at all may follow, not just the present one turned on
    // its side.
    const QSize size = Launch::anyWindowSize(dice_, platform::deviceFacts().density);
    driver_.resize(size.width(), size.height());
}

void Monkey::waitAMoment() {
    driver_.wait(Milliseconds(dice_.between(1, 400)));
}

void Monkey::jumpClock() {
    // The type is spelt out because the durations listed are of different types. The 30 hours
    // cross at least one midnight.
    pass(dice_.oneOf<Milliseconds>({100ms, 300ms, 1s, 5s, 1min, 30h}));
}

void Monkey::setDate() {
    platform::ManualClock& clock = launch_.sandbox.clock;
    // Sets the date by up to 20 days either way, so unlike jumpClock() it can also take the app
    // back in time.
    clock.setCurrentDateTime(clock.currentDateTime().addDays(dice_.between(-20, 20)));
}

} // namespace fennick::tools
