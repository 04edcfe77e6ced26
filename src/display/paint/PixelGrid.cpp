/*
 * Coordinates are mapped to pixels, rounded there and mapped back, so callers go on working in
 * their own units. Transforms that are not upright are left alone by the two snapping functions
 * for points and rectangles.
 */
#include "display/paint/PixelGrid.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace fennick::display {

// From -0.5 to 0.5 becomes 0 to 1, still one pixel long; rounding away from 0 would make it two.
QPoint nearestPixel(QPointF point) {
    return {qFloor(point.x() + 0.5), qFloor(point.y() + 0.5)};
}

bool isUpright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
}

QSizeF scaleOf(const QTransform& transform) {
    return {std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22())};
}

void snapToPixel(QPainter& painter, QPointF point) {
    const QTransform transform = painter.transform();
    if (!isUpright(transform))
        return;
    const QPointF exact = transform.map(point);
    const QPointF shift = nearestPixel(exact) - exact;
    painter.setTransform(transform * QTransform::fromTranslate(shift.x(), shift.y()));
}

QRectF snappedRect(const QRectF& rect, const QTransform& transform) {
    if (!isUpright(transform))
        return rect;
    const QRectF exact = transform.mapRect(rect);
    const QRectF pixels(QPointF(nearestPixel(exact.topLeft())), QPointF(nearestPixel(exact.bottomRight())));
    // The minimum size keeps a hairline whose two edges round to the same pixel from vanishing.
    return transform.inverted().mapRect(QRectF(pixels.topLeft(), pixels.size().expandedTo({1, 1})));
}

// At scale 1.5 a length of 1 becomes 2 pixels, returned as 1.33.
double snappedThickness(double length, const QTransform& transform) {
    const double scale = scaleOf(transform).height();
    return std::max(1.0, std::round(length * scale)) / scale;
}

} // namespace fennick::display
