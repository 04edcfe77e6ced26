/*
 * Shows the stage's frame in a window and passes Qt's input to the stage. Stage pixels are divided
 * by the pixel ratio on their way to the screen, and pointer positions are multiplied by it on
 * their way in. Painting pulls the changes from the stage, while input first has pending layout
 * done and then goes to the pointer router or to the focused element.
 */
#include "display/stage/StageWidget.h"

#include "display/stage/PointerRouter.h"
#include "display/stage/Stage.h"
#include "foundation/appearance/Dimensions.h"

#include <QPainter>
#include <QtEvents>

namespace fennick::display {

namespace {

constexpr double WHEEL_STEP_DP = 56;

} // namespace

StageWidget::StageWidget(Stage& stage) : stage_(stage) {
    // Promises Qt that each paint covers its whole region, so Qt doesn't erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A press must not take the focus from an editor.
    setFocusPolicy(Qt::NoFocus);
}

void StageWidget::refresh(const QRegion& stageRegion) {
    for (const QRect& rect : stageRegion)
        update(stage_.toWidget(rect).adjusted(-1, -1, 1, 1));
}

bool StageWidget::event(QEvent* event) {
    // Qt is about to paint: a layout that is still pending would be seen half done.
    if (event->type() == QEvent::UpdateRequest && stage_.frameTimer_.running())
        stage_.runFrame();
    else if (event->type() == QEvent::WindowDeactivate)
        stage_.cancelPress();
    return QWidget::event(event);
}

// Rendering may change more than Qt asked for, and the painter is clipped to the event's region.
// The remainder is therefore requested for a later paint; if nothing remains, no further paint is
// asked for.
void StageWidget::paintEvent(QPaintEvent* event) {
    const QTransform toStage = QTransform::fromScale(stage_.pixelRatio(), stage_.pixelRatio());
    refresh(stage_.render() - toStage.map(event->region()));

    QPainter painter(this);
    painter.setTransform(toStage.inverted());
    painter.drawImage(0, 0, stage_.frame());
}

// A size that the stage already fills, in widget units, needs no new layout.
void StageWidget::resizeEvent(QResizeEvent* event) {
    if (event->size() == stage_.toWidget(stage_.box()).size())
        return;
    stage_.adoptWindowSize(event->size() * stage_.pixelRatio());
    stage_.validateNow();
}

QPointF StageWidget::stagePointOf(const QSinglePointEvent& event) {
    stage_.validateNow();
    return event.position() * stage_.pixelRatio();
}

void StageWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        stage_.pointer_->press(stagePointOf(*event));
}

void StageWidget::mouseMoveEvent(QMouseEvent* event) {
    stage_.pointer_->move(stagePointOf(*event));
}

void StageWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        stage_.pointer_->release(stagePointOf(*event));
}

// A device that reports pixels scrolls by just those. Otherwise the angle counts: a delta of 240
// is 2 steps of 120, hence twice dp(56).
void StageWidget::wheelEvent(QWheelEvent* event) {
    const QPointF steps = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    const QPointF pixels = QPointF(event->pixelDelta()) * stage_.pixelRatio();
    stage_.pointer_->wheel(stagePointOf(*event), pixels.isNull() ? steps * dp(WHEEL_STEP_DP) : pixels);
}

void StageWidget::keyPressEvent(QKeyEvent* event) {
    const KeyEvent pressed{.key = static_cast<Qt::Key>(event->key())};
    // A held back key would run through every screen.
    if (event->isAutoRepeat() && pressed.isBackKey())
        return;
    // Comes before the focus is read, as the life-cycle events sent here can move or clear it.
    stage_.validateNow();
    Element* target = stage_.focus();
    (target ? target : &stage_)->dispatchEvent(KeyEvent::KEY_DOWN, pressed);
}

} // namespace fennick::display
