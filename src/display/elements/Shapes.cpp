/*
 * Draws rectangles, ellipses and lines, and asks for a repaint when a fill, stroke or radius
 * really changes. The setters put the new value in place and compare it with the former one; the
 * two that change part of a stroke go through setStroke and share its check. Rect and Line fit
 * their geometry to the pixel grid with the painter's transform, while Ellipse paints at its exact
 * place.
 */
#include "display/elements/Shapes.h"

#include "display/paint/PixelGrid.h"

#include <QPainter>
#include <QPainterPath>

namespace fennick::display {

namespace {

std::optional<SolidColor> solidOf(const Fill& fill) {
    const auto* solid = std::get_if<SolidColor>(&fill);
    return solid ? std::optional(*solid) : std::nullopt;
}

/// An overlay that waits at alpha 0 costs nothing.
bool shows(const std::optional<Fill>& fill) {
    // A fill that is no solid colour is judged by the alpha of a default SolidColor.
    return fill && solidOf(*fill).value_or(SolidColor{}).alpha > 0;
}

QRectF inset(const QRectF& rect, double length) {
    // Stops at half the shorter side, so the result never turns inside out: 10 x 4 inset by 3
    // moves in by 2 and becomes 6 x 0.
    const double by = std::min({length, rect.width() / 2, rect.height() / 2});
    return rect.adjusted(by, by, -by, -by);
}

CornerRadii inset(const CornerRadii& radii, double length) {
    // Taking the inset off the radius keeps inner and outer corners concentric. A radius of 3
    // inset by 5 becomes 0, a square corner.
    const auto less = [&](double radius) { return std::max(0.0, radius - length); };
    return {less(radii.topLeft), less(radii.topRight), less(radii.bottomRight), less(radii.bottomLeft)};
}

} // namespace

std::optional<SolidColor> FilledShape::solidFill() const {
    return fill_ ? solidOf(*fill_) : std::nullopt;
}

void FilledShape::setFill(std::optional<Fill> fill) {
    // exchange returns the former fill, and the right side is read by reference, so old is
    // compared with new.
    if (std::exchange(fill_, std::move(fill)) != fill_)
        invalidatePaint();
}

std::optional<SolidColor> FilledShape::solidStroke() const {
    return stroke_ ? solidOf(stroke_->paint) : std::nullopt;
}

void FilledShape::setStroke(std::optional<Stroke> stroke) {
    if (std::exchange(stroke_, std::move(stroke)) != stroke_)
        invalidatePaint();
}

void FilledShape::setStrokePaint(Fill paint) {
    if (stroke_)
        setStroke(Stroke{std::move(paint), stroke_->weight});
}

void FilledShape::setStrokeWeight(double weight) {
    if (stroke_)
        setStroke(Stroke{stroke_->paint, weight});
}

QRectF FilledShape::paintBounds() const {
    // The condition is (shows(fill_) || stroke_). A stroke counts whatever its paint.
    return shows(fill_) || stroke_ ? box() : QRectF();
}

void Rect::setRadii(const CornerRadii& radii) {
    if (std::exchange(radii_, radii) != radii)
        invalidatePaint();
}

void Rect::paint(QPainter& painter) {
    const QRectF outer = snappedRect(box(), painter.transform());
    const double weight = stroke() ? snappedThickness(stroke()->weight, painter.transform()) : 0;
    // The fill ends under the stroke, on a pixel edge.
    const double fillInset = weight > 0 ? weight - snappedThickness(weight / 2, painter.transform()) : 0;

    // If the stroke snaps to 4 and its half to 2, the fill starts 2 inside the box and the
    // stroke's inner 2 cover its edge, so no background shows between them.
    if (shows(fill())) {
        const QBrush brush = toBrush(*fill(), outer);
        if (radii_ == CornerRadii{}) {
            painter.setRenderHint(QPainter::Antialiasing, !isUpright(painter.transform()));
            painter.fillRect(inset(outer, fillInset), brush);
            painter.setRenderHint(QPainter::Antialiasing);
        } else {
            painter.fillPath(roundedRectPath(inset(outer, fillInset), inset(radii_, fillInset)), brush);
        }
    }
    if (stroke()) {
        QPainterPath ring = roundedRectPath(outer, radii_);
        // The second outline cuts the hole: QPainterPath fills by the odd-even rule unless told
        // otherwise.
        ring.addPath(roundedRectPath(inset(outer, weight), inset(radii_, weight)));
        painter.fillPath(ring, toBrush(stroke()->paint, outer));
    }
}

void Ellipse::paint(QPainter& painter) {
    // A stroke that is heavier than the ellipse is thick would spill out of the box.
    const double weight = stroke() ? std::min({stroke()->weight, width() / 2, height() / 2}) : 0;
    painter.setBrush(fill() ? toBrush(*fill(), box()) : Qt::NoBrush);
    painter.setPen(stroke() ? toPen({stroke()->paint, weight}, box()) : Qt::NoPen);
    // A pen is centred on the outline, so half the weight goes inwards. In a 20 x 10 box a weight
    // of 4 gives a 16 x 6 outline, and the stroke ends at the box.
    painter.drawEllipse(inset(box(), weight / 2));
}

void Line::setStroke(Stroke stroke) {
    if (stroke_ == stroke)
        return;
    // The weight is also the natural thickness, so only a new weight calls for measuring. This has
    // to be compared before the move below.
    if (stroke_.weight != stroke.weight)
        invalidateSize();
    stroke_ = std::move(stroke);
    invalidatePaint();
}

QSizeF Line::measure() {
    return orientation_ == Qt::Horizontal ? QSizeF(0, stroke_.weight) : QSizeF(stroke_.weight, 0);
}

QRectF Line::paintBounds() const {
    // A thinner line still gets a band of 1, centred: weight 0.4 in a box 0.4 high starts at -0.3,
    // outside the box.
    const double weight = std::max(stroke_.weight, 1.0);
    if (orientation_ == Qt::Horizontal)
        return {0, (height() - weight) / 2, width(), weight};
    return {(width() - weight) / 2, 0, weight, height()};
}

void Line::paint(QPainter& painter) {
    const QRectF band = snappedRect(paintBounds(), painter.transform());
    painter.fillRect(band, toBrush(stroke_.paint, band));
}

} // namespace fennick::display
