/*
 * Draws three circles whose sizes come from a table of phases, one row per step. A timer or a
 * caller advances the phase, and each step replaces the whole drawing. Scale and paddings enter
 * both the drawing and the measured size, so their setters ask for a new measurement.
 */
#include "toolkit/animations/CirclesInRow.h"

#include "foundation/appearance/BaseColors.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

/// Lengths in dp. The ring keeps its width at every scale; the smallest circle is a plain dot.
struct CircleSize {
    double radius;
    double alpha;
    std::optional<double> ringWidth;
};

constexpr std::array<CircleSize, 6> SIZES{
    {{1, 1, std::nullopt}, {1.2, 0.92, 3}, {1.4, 0.84, 2.6}, {1.7, 0.76, 2.2}, {2.1, 0.68, 1.8}, {2.5, 0.6, 1.4}}};
constexpr double MAX_RADIUS = SIZES.back().radius;
constexpr double GAP_BETWEEN_CIRCLES = 8;
constexpr double INNER_ALPHA = 0.4;

constexpr int NUM_CIRCLES = 3;

/// The sizes of the left, the middle and the right circle.
constexpr std::array<std::array<int, NUM_CIRCLES>, 30> PHASES{
    {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 2, 0}, {4, 2, 0}, {4, 2, 1}, {4, 3, 1}, {5, 3, 1},
     {5, 4, 1}, {5, 4, 2}, {5, 4, 3}, {5, 5, 3}, {5, 5, 4}, {5, 5, 5}, {4, 5, 5}, {3, 5, 5}, {3, 4, 5}, {2, 4, 5},
     {1, 4, 5}, {1, 3, 5}, {1, 3, 4}, {1, 2, 4}, {0, 2, 4}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}, {0, 0, 2}, {0, 0, 1}}};

} // namespace

void CirclesInRow::start(double scaleFactor, Milliseconds interval) {
    // A second start() goes on from the present phase, since only the scale and the interval are
    // set anew. The toggle() below shows a step at once instead of after the first interval.
    scaleFactor_ = scaleFactor > 0 ? scaleFactor : DEFAULT_SCALE_FACTOR;
    invalidateSize();
    toggle();
    timer_.startRepeating(interval > 0ms ? interval : DEFAULT_ANIMATION_INTERVAL, {this, &CirclesInRow::toggle});
}

void CirclesInRow::toggle() {
    // Runs from 1 to 30 and back to 1: 0 % 30 + 1 is 1, and so is 30 % 30 + 1. Hence draw()
    // subtracts 1 to find the row.
    phase_ = phase_ % PHASES.size() + 1;
    draw();
}

void CirclesInRow::draw() {
    Drawing drawing;
    if (phase_ > 0) {
        for (int place = 0; place < NUM_CIRCLES; ++place)
            addCircle(drawing, place, PHASES[phase_ - 1][place]);
    }
    setDrawing(std::move(drawing));
}

void CirclesInRow::addCircle(Drawing& drawing, int place, int sizeIndex) const {
    const CircleSize& size = SIZES[sizeIndex];
    const QPointF center = scaleFactor_ * QPointF(horizontalPadding_ + dp(MAX_RADIUS + place * GAP_BETWEEN_CIRCLES),
                                                  verticalPadding_ + dp(MAX_RADIUS));
    const Rgb outerColor = darkMode_ ? BaseColors::WHITE : BaseColors::primaryColor();
    const Rgb innerColor = darkMode_ ? BaseColors::primaryColor() : BaseColors::WHITE;

    const double radius = dp(size.radius) * scaleFactor_;
    drawing.addCircle(center, radius, {.fill = SolidColor{outerColor, size.alpha}});
    // The ring's width is not scaled, so a small circle may have no room for an inner disc. At
    // scale 1 a radius of 1.2 is below the width of 3 and stays plain; at scale 4 it is 4.8 and
    // leaves an inner radius of 1.8.
    if (size.ringWidth && radius > dp(*size.ringWidth))
        drawing.addCircle(center, radius - dp(*size.ringWidth), {.fill = SolidColor{innerColor, INNER_ALPHA}});
}

void CirclesInRow::setDarkMode(bool darkMode) {
    darkMode_ = darkMode;
    draw();
}

void CirclesInRow::setHorizontalPadding(double padding) {
    horizontalPadding_ = padding;
    invalidateSize();
}

void CirclesInRow::setVerticalPadding(double padding) {
    verticalPadding_ = padding;
    invalidateSize();
}

QSizeF CirclesInRow::measure() {
    // The middle circle's centre lies at half the width, so doubling it suits exactly three
    // circles. With scale 1, paddings of 6 and dp(1) equal to 1, this is 2 * (6 + 8 + 2.5) = 33.
    return 2 * scaleFactor_ *
           QSizeF(horizontalPadding_ + dp(GAP_BETWEEN_CIRCLES + MAX_RADIUS), verticalPadding_ + dp(MAX_RADIUS));
}

} // namespace fennick::toolkit
