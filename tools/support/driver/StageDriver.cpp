/*
 * Turns calls such as tap() and type() into Qt events for the stage's window and lets their
 * consequences run before it returns. Pointer calls meet in sendMouse() and key calls in
 * sendKey(); both end in settle(), a wait of 0 ms, and wait() is where the clock advances.
 * Searches rest on the painting order that collectVisible() yields. All of this needs a stage,
 * which the constructor opens and openStage() can replace.
 */
#include "driver/StageDriver.h"

#include "display/controls/Scroller.h"
#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"
#include "display/style/StyleManager.h"
#include "display/style/StylesheetSet.h"
#include "foundation/appearance/AppAppearance.h"
#include "platform/DeviceFacts.h"
#include "theme/StyleSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>
#include <QtEvents>

namespace fennick::tools {

using namespace display;

namespace {

constexpr int DRAG_STEPS = 4;

// Lists a parent before its children, so a later entry is painted over an earlier one. An element
// that is hidden or scaled to zero ends its branch: its children are left out even if they are
// visible themselves.
void collectVisible(Element& element, std::vector<ElementPtr>& found) {
    if (!element.visible() || element.scaleX() == 0 || element.scaleY() == 0)
        return;
    found.push_back(shared(&element));
    for (const auto& child : element.children())
        collectVisible(*child, found);
}

bool notchIsOn(Qt::Edge edge) {
    return (edge == Qt::TopEdge && Notch::onTheTop()) || (edge == Qt::BottomEdge && Notch::onTheBottom()) ||
           (edge == Qt::LeftEdge && Notch::onTheLeft()) || (edge == Qt::RightEdge && Notch::onTheRight());
}

Orientation halfTurnFrom(Orientation orientation) {
    // Relies on the orientations being numbered from 0 in turning order, so that the opposite one
    // is two further on: 3 becomes (3 + 2) % 4 = 1.
    return static_cast<Orientation>((static_cast<int>(orientation) + 2) % 4);
}

} // namespace

StageDriver::StageDriver(platform::ManualClock& clock, const Screen& screen) : clock_(clock) {
    foundation::AppAppearance::setAppId(foundation::AppAppearance::FENNICK_ID);
    foundation::AppAppearance::determineColors();
    foundation::AppAppearance::determineCoverAndIcon();
    openStage(screen);
}

void StageDriver::openStage(const Screen& screen) {
    // The driver lets go of the old stage before the density and the styles change. Elements found
    // on it don't belong to the new one and have to be looked up again.
    stage_.reset();
    platform::deviceFacts().density = screen.density;
    theme::applyStyleSheet();
    StylesheetSet::adjustStylesheetProperties(StyleManager::instance());

    stage_ = make<Stage>(screen.pixels);
    AspectRatio::setInstance(make<AspectRatio>(*stage_));
    Notch::determine(*stage_);

    // Only an active window gives its editors the keyboard.
    stage_->widget().show();
    stage_->widget().activateWindow();
    QCoreApplication::processEvents();
    settle();
}

void StageDriver::resize(int width, int height) {
    stage_->resizeWindow({width, height});
    // Delivers the window's own resize events, which don't wait for the manual clock, before
    // settle() runs the layout.
    QCoreApplication::processEvents();
    settle();
}

void StageDriver::rotate() {
    const QSize size = stage_->size().toSize();
    resize(size.height(), size.width());
}

void StageDriver::setNotch(Qt::Edge edge, int size) {
    Notch::setSize(size);
    // The side of the device and a half turn reach all four edges, and neither changes the stage's size.
    for (int attempt = 0; attempt < 4 && !notchIsOn(edge); ++attempt) {
        // Attempt 0 changes the side; attempt 1 changes it back and adds the half turn; attempt 2
        // changes the side again. Together with the starting state, that tests all four
        // combinations. The stage may end up in the opposite orientation.
        Notch::setAlignedOnTheLongSide(!Notch::alignedOnTheLongSide());
        if (attempt == 1)
            stage_->setOrientation(halfTurnFrom(stage_->orientation()));
    }
}

void StageDriver::settle() {
    wait(0ms);
}

void StageDriver::wait(Milliseconds duration) {
    clock_.advance(duration);
    // No event loop is running that would carry out deleteLater(), so these events are sent by
    // their type. Without this, discarded objects would stay alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool StageDriver::waitUntil(const std::function<bool()>& condition, Milliseconds limit) {
    // The clock jumps from one due task to the next, and the condition is tested after each jump.
    // With a limit of 60 s and tasks due after 20 s and 70 s, it is tested at 0 s and 20 s; then
    // false is returned at once, with the clock still at 20 s. The same happens as soon as no task
    // is left.
    const Milliseconds end = clock_.now() + limit;
    for (settle(); !condition();) {
        const auto next = clock_.nextDue();
        if (!next || *next > end)
            return false;
        // A task that is overdue would give a negative step; it is run with a step of zero
        // instead.
        wait(std::max(*next - clock_.now(), 0ms));
    }
    return true;
}

void StageDriver::sendMouse(QEvent::Type type, QPointF point) {
    QWidget& window = stage_->widget();
    // Qt counts in device-independent units: with a pixel ratio of 2, stage point (300, 80) is
    // (150, 40) in the window.
    const QPointF position = point / stage_->pixelRatio();
    // By Qt's convention a move names no button as its cause but lists the left one as held, and a
    // release no longer lists it. A moveTo() therefore looks like dragging even without a press()
    // before it.
    QMouseEvent event(type, position, window.mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
    settle();
}

void StageDriver::press(QPointF point) {
    sendMouse(QEvent::MouseButtonPress, point);
}

void StageDriver::moveTo(QPointF point) {
    sendMouse(QEvent::MouseMove, point);
}

void StageDriver::release(QPointF point) {
    sendMouse(QEvent::MouseButtonRelease, point);
}

void StageDriver::tap(QPointF point) {
    press(point);
    release(point);
}

bool StageDriver::tap(const ElementPtr& element) {
    if (!element)
        return false;
    // The layout may still move the element, and its centre is read only afterwards.
    settle();
    tap(*element);
    return true;
}

void StageDriver::scrollTo(const Element& element) {
    if (auto* scroller = element.ancestor<Scroller>())
        scroller->ensureElementIsVisible(element);
    settle();
}

bool StageDriver::scrollAndTap(const ElementPtr& element) {
    if (element)
        scrollTo(*element);
    return tap(element);
}

void StageDriver::drag(QPointF from, QPointF to) {
    press(from);
    // From x = 0 to x = 200 the moves go to 50, 100, 150 and 200. The last one is already at the
    // end, so the release adds no movement.
    for (int step = 1; step <= DRAG_STEPS; ++step)
        moveTo(from + (to - from) * step / DRAG_STEPS);
    release(to);
}

void StageDriver::wheel(QPointF point, int steps) {
    QWidget& window = stage_->widget();
    const QPointF position = point / stage_->pixelRatio();
    QWheelEvent event(position, window.mapToGlobal(position), {}, {0, steps * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &event);
    settle();
}

void StageDriver::sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Looked up for each of the two events, because the press may move the focus or close the
        // editor.
        QWidget* editor = stage_->widget().focusWidget();
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(editor ? editor : &stage_->widget(), &event);
    }
    settle();
}

void StageDriver::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    sendKey(key, modifiers, {});
}

void StageDriver::type(const QString& text) {
    // UCS-4 keeps a character beyond the 16-bit range in one piece. The key code comes from the
    // upper case, as in Qt::Key, while the text keeps its case: "a" is sent as Key_A with the text
    // "a", and "A" differs only in the text, since no Shift is reported.
    for (const char32_t character : text.toUcs4())
        sendKey(static_cast<int>(QChar::toUpper(character)), {}, QString::fromUcs4(&character, 1));
}

void StageDriver::paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    pressKey(Qt::Key_V, Qt::ControlModifier);
}

std::vector<ElementPtr> StageDriver::visibleElements(Element* within) const {
    std::vector<ElementPtr> found;
    collectVisible(within ? *within : *stage_, found);
    return found;
}

ElementPtr StageDriver::findText(const QString& text, Element* within) const {
    const auto elements = visibleElements(within);
    // Searched from the back, because the frontmost element is painted last. findId() searches
    // from the front and takes the first in painting order.
    const auto found = std::ranges::find(elements.rbegin(), elements.rend(), text, &Element::shownText);
    return found == elements.rend() ? nullptr : *found;
}

ElementPtr StageDriver::findId(const QString& id, Element* within) const {
    const auto elements = visibleElements(within);
    const auto found = std::ranges::find(elements, id, &Element::id);
    return found == elements.end() ? nullptr : *found;
}

QStringList StageDriver::texts(Element* within) const {
    QStringList found;
    for (const auto& element : visibleElements(within))
        found << element->shownText();
    // A null QString equals an empty one, so this drops every element that shows no text.
    found.removeAll(QString());
    return found;
}

QImage StageDriver::grab() {
    settle();
    return stage_->widget().grab().toImage();
}

Rgb StageDriver::pixel(QPointF point) {
    settle();
    // Paints afresh, since the frame may be older than the last change. The frame is the stage's
    // own, whereas grab() takes the widget with its child widgets. Fractions are cut off: 10.9
    // reads column 10.
    stage_->render();
    return stage_->frame().pixel(static_cast<int>(point.x()), static_cast<int>(point.y())) & RGB_MASK;
}

} // namespace fennick::tools
