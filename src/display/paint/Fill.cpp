/*
 * Turns fills, strokes and corner radii into Qt brushes, pens and paths. Both kinds of gradient go
 * through brushOver(), which spaces their stops and stretches them over their own box or else the
 * shape's bounds. Strokes get their brushes from toBrush() as well, so they can carry gradients
 * too.
 */
#include "display/paint/Fill.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QtMath>

#include <algorithm>

namespace fennick::display {

namespace {

/// Qt keeps only one of two stops at the same position.
constexpr double LEAST_STOP_DISTANCE = 1e-4;

/// Gradients are laid out in a unit square around (0, 0), which is then stretched over their box.
QBrush brushOver(QGradient gradient, const std::vector<GradientStop>& stops, const QRectF& box) {
    // The least ratio that the next stop may take. Stops at 0.5 and 0.5 are set at 0.5 and 0.5001,
    // which keeps both and looks like a hard edge.
    double least = 0;
    for (const GradientStop& stop : stops) {
        const double ratio = std::min(std::max(stop.ratio, least), 1.0);
        gradient.setColorAt(ratio, toQColor(stop.color, stop.alpha));
        least = ratio + LEAST_STOP_DISTANCE;
    }
    // A horizontal line has bounds of height 0, which would make the transform below singular.
    const QSizeF size = box.size().expandedTo({1, 1});
    QBrush brush(gradient);
    // For a box from x = 100 to 300, -0.5 maps to 200 * -0.5 + 200 = 100, and 0.5 to 300.
    brush.setTransform({size.width(), 0, 0, size.height(), box.center().x(), box.center().y()});
    return brush;
}

} // namespace

QColor toQColor(Rgb color, double alpha) {
    QColor result = QColor::fromRgb(color);
    result.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

QBrush toBrush(const Fill& fill, const QRectF& shapeBounds) {
    if (const auto* linear = std::get_if<LinearGradient>(&fill)) {
        // Rotation 0 ends at (0.5, 0) and 90 at (0, 0.5), which is downwards, as y grows that way.
        // The turn comes before the stretching, so on a wide box 45 degrees comes out flatter.
        const QPointF end = QTransform().rotate(linear->rotation).map(QPointF(0.5, 0));
        return brushOver(QLinearGradient(-end, end), linear->stops, linear->box.value_or(shapeBounds));
    }
    if (const auto* radial = std::get_if<RadialGradient>(&fill))
        return brushOver(QRadialGradient({}, 0.5), radial->stops, radial->box.value_or(shapeBounds));
    const auto& solid = std::get<SolidColor>(fill);
    return toQColor(solid.color, solid.alpha);
}

QPen toPen(const Stroke& stroke, const QRectF& shapeBounds) {
    return {toBrush(stroke.paint, shapeBounds), stroke.weight, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin};
}

QPainterPath roundedRectPath(const QRectF& rect, const CornerRadii& radii) {
    struct Corner {
        double radius;
        QPointF point;
        QPointF inwards;
        double startAngle;
    };
    // Clockwise from the top left. Qt counts angles counterclockwise from the right, so the first
    // arc starts at 180 and its sweep of -90 ends at the top.
    const std::array<Corner, 4> corners{{{radii.topLeft, rect.topLeft(), {1, 1}, 180},
                                         {radii.topRight, rect.topRight(), {-1, 1}, 90},
                                         {radii.bottomRight, rect.bottomRight(), {-1, -1}, 0},
                                         {radii.bottomLeft, rect.bottomLeft(), {1, -1}, 270}}};

    // Starting halfway up the left side lets arcTo() draw the straight sides as it joins the arcs,
    // and closing the path completes the left one.
    QPainterPath path(QPointF(rect.left(), rect.center().y()));
    for (const Corner& corner : corners) {
        // In a rectangle of 100 by 20, a radius of 15 becomes 10, so that neighbouring arcs never
        // overlap.
        const double radius = std::min({corner.radius, rect.width() / 2, rect.height() / 2});
        if (radius > 0)
            path.arcTo(QRectF(corner.point, corner.point + 2 * radius * corner.inwards).normalized(), corner.startAngle,
                       -90);
        else
            path.lineTo(corner.point);
    }
    path.closeSubpath();
    return path;
}

} // namespace fennick::display
