/*
 * Scrolls a clipped group and shows the position with a thumb. A press stores a Drag in drag_,
 * moves turn it into scroll positions once it passes the threshold, and the release may hand its
 * speed to the fling_ animation. Drags, flings, the wheel and reveal() all end in scrollTo(),
 * which clamps the position and moves the thumb; setVerticalScrollPosition() skips the clamp.
 */
#include "display/controls/Scroller.h"

#include "display/animation/Animation.h"
#include "display/elements/Shapes.h"
#include "display/stage/Stage.h"
#include "display/text/TextInput.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::display {

namespace {

// Lengths in dp.
constexpr double DRAG_THRESHOLD = 8;
constexpr double THUMB_WIDTH = 4;
constexpr double THUMB_MARGIN = 3;
constexpr double LEAST_THUMB_LENGTH = 32;
/// Forms are a pixel taller than their room, which is not worth showing.
constexpr double LEAST_RANGE_WITH_THUMB = 2;
constexpr SolidColor THUMB_FILL{0x808080, 0.45};

/// A fling takes its speed from this last stretch of the drag.
constexpr Milliseconds SAMPLE_TIME{100};
constexpr Milliseconds FLING_TIME{900};
/// In dp per millisecond.
constexpr double LEAST_FLING_SPEED = 0.15;
/// A cubic ease-out starts at three times its mean speed.
constexpr double FLING_START_SLOPE = 3;

ElementPtr makeThumb() {
    const auto thumb = make<Group>();
    thumb->add<Rect>(THUMB_FILL, dp(THUMB_WIDTH) / 2)->setConstraints(Constraints::edges(dp(THUMB_MARGIN)));
    return thumb;
}

QPointF clamped(QPointF position, QPointF maximum) {
    return {std::clamp(position.x(), 0.0, maximum.x()), std::clamp(position.y(), 0.0, maximum.y())};
}

/// How far a view from 0 to `length` has to move to show the span, or at least its start.
double distanceToShow(double start, double end, double length) {
    // For a length of 100, the span 120 to 150 gives 50, -20 to 10 gives -20, and 30 to 250, too
    // long to fit, gives 30. A span in full view gives 0.
    return std::min(start, std::max(end - length, 0.0));
}

} // namespace

double dragThreshold() {
    return dp(DRAG_THRESHOLD);
}

Scroller::Scroller(std::shared_ptr<Group> viewport)
    : viewport_(std::move(viewport)), thumb_(makeThumb()), fling_(make<Animation>(FLING_TIME)) {
    fling_->setEasing(QEasingCurve::OutCubic);
    viewport_->setClipped(true);
    appendChild(viewport_);
    appendChild(thumb_);
}

void Scroller::initialize() {
    addEventListener(PointerEvent::PRESS, this, &Scroller::onPress);
    addEventListener(PointerEvent::MOVE, this, &Scroller::onMove);
    addEventListener(PointerEvent::RELEASE, this, &Scroller::onRelease);
    // A release elsewhere ends the drag too; otherwise drag_ would stay set and later moves could
    // go on scrolling.
    addEventListener(PointerEvent::RELEASE_OUTSIDE, this, &Scroller::onRelease);
    addEventListener(PointerEvent::WHEEL, this, &Scroller::onWheel);
    viewport_->addEventListener(ElementEvent::UPDATE_COMPLETE, this, &Scroller::onViewportUpdated);
}

QSizeF Scroller::measure() {
    return viewport_->preferredSize();
}

void Scroller::layOut() {
    viewport_->setLayoutBox(box());
    placeThumb();
}

// The range is compared with the last known one, so a position set beyond the content outlasts
// updates that leave the range alone.
void Scroller::onViewportUpdated() {
    // During the editing a form may have lifted a field beyond the end of its content; that is left alone.
    if (std::exchange(knownMaximum_, maxScrollPosition()) != maxScrollPosition() && !SoftKeyboard::isOpen(stage()))
        clampScrollPosition();
    placeThumb();
}

QPointF Scroller::maxScrollPosition() const {
    const QSizeF excess = (viewport_->contentSize() - viewport_->size()).expandedTo({0, 0});
    return {std::round(excess.width()), std::round(excess.height())};
}

void Scroller::setVerticalScrollPosition(double position) {
    fling_->stop();
    viewport_->setScrollPosition({viewport_->scrollPosition().x(), std::round(position)});
    placeThumb();
}

void Scroller::scrollTo(QPointF position) {
    // Whole pixels keep text and edges sharp.
    viewport_->setScrollPosition(clamped(position, maxScrollPosition()).toPoint());
    placeThumb();
}

void Scroller::placeThumb() {
    const double range = maxScrollPosition().y();
    const double leastLength = dp(LEAST_THUMB_LENGTH);
    // The least range also keeps the division by it away from 0.
    thumb_->setVisible(range >= dp(LEAST_RANGE_WITH_THUMB) && height() > leastLength);
    if (!thumb_->visible())
        return;
    // With height 400 and range 1200 the thumb is 400 * 400 / 1600 = 100 long; at position 600 the
    // share is 0.5 and the thumb starts at 150.
    const double length = std::round(std::max(height() * height() / (height() + range), leastLength));
    const double thickness = dp(THUMB_WIDTH + 2 * THUMB_MARGIN);
    const double share = std::clamp(verticalScrollPosition() / range, 0.0, 1.0);
    thumb_->setLayoutBox({width() - thickness, std::round(share * (height() - length)), thickness, length});
}

void Scroller::ensureElementIsVisible(const Element& element) {
    reveal(element);
    callLater({this, [this, target = weak(&element)] {
                   if (stage())
                       stage()->validateNow();
                   if (const auto living = target.lock())
                       reveal(*living);
               }});
}

void Scroller::reveal(const Element& element) {
    if (!viewport_->contains(&element) || !element.created())
        return;
    fling_->stop();
    // In the scroller's own coordinates the view runs from 0 to its size. The bounds already
    // include the present scroll, so the distance is added to it.
    const QRectF shown = transformToStage().inverted().mapRect(element.stageBounds());
    scrollTo(viewport_->scrollPosition() + QPointF(distanceToShow(shown.left(), shown.right(), width()),
                                                   distanceToShow(shown.top(), shown.bottom(), height())));
}

void Scroller::onPress(const PointerEvent& event) {
    const bool caughtInFlight = fling_->isPlaying();
    fling_->stop();
    drag_ = Drag{.startPoint = event.localPoint, .startPosition = viewport_->scrollPosition()};
    // The thumb has its ratio at once, so it follows without a threshold. With height 400, a thumb
    // of 100 and range 1200, each pixel of the pointer scrolls 1200 / 300 = 4.
    if (thumb_->contains(event.targetElement())) {
        drag_->ratio = QPointF(0, maxScrollPosition().y() / std::max(height() - thumb_->height(), 1.0));
        drag_->onThumb = true;
    }
    // A press that only stops the content is not meant for what happens to pass under it.
    if (caughtInFlight && stage())
        stage()->takeOverPress(*this);
}

std::optional<QPointF> Scroller::dragRatioFor(QPointF distance) const {
    // The present position counts too, so content that was set beyond its end can be dragged back
    // even when the maximum is 0.
    const QPointF reach = maxScrollPosition() + viewport_->scrollPosition();
    // The vertical axis is asked first and wins a diagonal drag; -1 makes the content follow the
    // pointer.
    if (reach.y() > 0 && std::abs(distance.y()) >= dragThreshold())
        return QPointF(0, -1);
    if (reach.x() > 0 && std::abs(distance.x()) >= dragThreshold())
        return QPointF(-1, 0);
    return std::nullopt;
}

void Scroller::onMove(const PointerEvent& event) {
    if (!drag_)
        return;
    const QPointF distance = event.localPoint - drag_->startPoint;
    const bool starts = !drag_->ratio;
    if (starts)
        drag_->ratio = dragRatioFor(distance);
    if (!drag_->ratio)
        return;
    event.stopPropagation();
    // Reckoned from the start of the drag and not from the last move, so clamping and rounding do
    // not add up.
    const QPointF wanted =
        drag_->startPosition + QPointF(distance.x() * drag_->ratio->x(), distance.y() * drag_->ratio->y());
    drag_->samples.push_back({service<Clock>().now(), wanted});
    scrollTo(wanted);
    // A thumb drag has had its ratio since the press, so only a content drag gets here.
    if (starts && stage())
        stage()->takeOverPress(*this);
}

void Scroller::onRelease() {
    auto drag = std::exchange(drag_, std::nullopt);
    if (!drag || drag->onThumb)
        return;
    const auto now = service<Clock>().now();
    // Samples are in order of time. For a release at 1000 with samples at 880, 920 and 990, the
    // speed is the way from the sample at 920 to the one at 990, over 80 ms. A pointer that rested
    // for longer than SAMPLE_TIME leaves no sample and so no fling.
    const auto first = std::ranges::lower_bound(drag->samples, now - SAMPLE_TIME, {}, &Sample::time);
    // A first sample from the very moment of the release would divide by 0.
    if (first != drag->samples.end() && first->time < now)
        fling((drag->samples.back().position - first->position) / static_cast<double>((now - first->time).count()));
}

void Scroller::fling(QPointF velocity) {
    const double speed = velocity.manhattanLength();
    if (speed < dp(LEAST_FLING_SPEED))
        return;
    // Before an end of the content the fling is cut short, so that it sets out at the same speed and comes to rest
    // there.
    const QPointF from = viewport_->scrollPosition();
    // At 2 pixels per ms the fling would go 2 * 900 / 3 = 600. If the end is 200 away, it takes
    // 200 * 3 / 2 = 300 ms instead of 900.
    const QPointF to =
        clamped(from + velocity * static_cast<double>(FLING_TIME.count()) / FLING_START_SLOPE, maxScrollPosition());
    const Milliseconds time{std::lround((to - from).manhattanLength() * FLING_START_SLOPE / speed)};
    fling_->setDuration(std::min(time, FLING_TIME));
    fling_->clearPaths();
    fling_->addPath(Task<double>{this, [this, from, to](double share) { scrollTo(from + (to - from) * share); }}, 0, 1);
    fling_->play();
}

void Scroller::onWheel(const PointerEvent& event) {
    fling_->stop();
    const QPointF before = viewport_->scrollPosition();
    scrollTo(before - event.wheelDelta);
    // At an end of the content nothing moves, and the event travels on, such as to an outer
    // scroller.
    if (viewport_->scrollPosition() != before)
        event.stopPropagation();
}

} // namespace fennick::display
