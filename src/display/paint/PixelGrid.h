#pragma once

// Layout works with fractions; what is painted is moved onto whole pixels, by at most one, so that it stays crisp.

#include <QRectF>

class QPainter;
class QTransform;

namespace fennick::display {

/// Halves go upwards on both sides of 0, so that equal lengths stay equal wherever they lie.
QPoint nearestPixel(QPointF point);

/// Whether the transform keeps edges horizontal and vertical, and does not mirror.
bool isUpright(const QTransform& transform);

/// By how much the transform stretches each axis.
QSizeF scaleOf(const QTransform& transform);

/// Shifts the painter so that this point of its coordinates falls on a pixel corner.
void snapToPixel(QPainter& painter, QPointF point = {});

/// The rectangle with its edges on pixel edges, and at least one pixel thick.
QRectF snappedRect(const QRectF& rect, const QTransform& transform);

/// The nearest length that is a whole number of pixels, and at least one.
double snappedThickness(double length, const QTransform& transform);

} // namespace fennick::display
