/*
 * Draws circles and pie wedges as vector outlines. A draw() call builds a fresh Drawing from the
 * current fields and ends in show(), which hands it to the surface and keeps the natural size in
 * step. Both kinds of sector go through drawWedge(), which turns a share into an arc and has
 * wedge() build the path. The gradient variants differ in their fill, which gradientOver() makes
 * from the colour lists.
 */
#include "toolkit/shapes/RoundShapes.h"

#include "foundation/MathExtension.h"

#include <QtMath>

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double FULL_TURN = 360;
/// The widest arc that one quadratic curve follows closely.
constexpr double MAX_SEGMENT_ARC = 45;
constexpr double MAX_RATIO = 255;

} // namespace

void RoundShape::show(QPointF center, Drawing drawing) {
    setDrawing(std::move(drawing));
    // Uses the radius field and not the radius drawn, so a sector keeps its size whatever its
    // share. A centre of (7, 7) with radius 7 gives 14 by 14.
    const QSizeF extent(center.x() + radius, center.y() + radius);
    // Redrawing with the same centre and radius asks for no new layout.
    if (std::exchange(extent_, extent) != extent)
        invalidateSize();
}

QSizeF RoundShape::measure() {
    return DrawingSurface::measure().expandedTo(extent_);
}

Fill ColorGradient::gradientOver(QPointF center, double radius) const {
    std::vector<GradientStop> stops;
    // The shortest list sets the number of stops, so surplus entries in the others are ignored.
    for (std::size_t i = 0; i < std::min({colors.size(), alphas.size(), ratios.size()}); ++i)
        stops.push_back({colors[i], ratios[i] / MAX_RATIO, alphas[i]});

    const QRectF box(center.x() - radius, center.y() - radius, 2 * radius, 2 * radius);
    if (fillingType == FillingType::RADIAL)
        return RadialGradient{std::move(stops), box};
    return LinearGradient{std::move(stops), gradientRotation, box};
}

void Circle::draw(double x, double y) {
    Drawing drawing;
    drawing.addCircle({x, y}, radius, {.fill = SolidColor{color, alpha()}});
    show({x, y}, std::move(drawing));
}

void CircleWithColorGradient::draw(double x, double y) {
    Drawing drawing;
    drawing.addCircle({x, y}, radius,
                      {.fill = gradientOver({x, y}, radius), .stroke = Stroke{SolidColor{color}, thickness}});
    show({x, y}, std::move(drawing));
}

QPainterPath Sector::wedge(QPointF center, double radius, double arc, WedgeOptions options) {
    if (std::abs(arc) > FULL_TURN)
        arc = FULL_TURN;
    // An arc of 100 degrees gives 3 segments of 33.3 degrees. An arc of 0 gives none and must
    // leave before the division by the count.
    const int segments = qCeil(std::abs(arc) / MAX_SEGMENT_ARC);
    if (segments == 0)
        return {};

    const double verticalRadius = options.verticalRadius != 0 ? options.verticalRadius : radius;
    const auto pointAt = [&](double degrees, double reach) {
        const double angle = qDegreesToRadians(degrees);
        // The sine is negated because y grows downwards while angles run counter-clockwise.
        return center + reach * QPointF(std::cos(angle) * radius, -std::sin(angle) * verticalRadius);
    };
    // A negative step runs clockwise: an arc of 90 from the start angle 90 takes two steps of -45
    // and ends at 0, 3 o'clock.
    const double step = (options.reverse ? std::abs(arc) : -arc) / segments;
    // The control point lies where the tangents at both ends of a segment meet, just outside the
    // circle. For a step of 45 degrees that is 1 / cos(22.5°), about 1.08 radii.
    const double controlReach = 1 / std::cos(qDegreesToRadians(step / 2));

    QPainterPath path(center);
    path.lineTo(pointAt(options.startAngle, 1));
    for (int segment = 1; segment <= segments; ++segment) {
        const double end = options.startAngle + segment * step;
        path.quadTo(pointAt(end - step / 2, controlReach), pointAt(end, 1));
    }
    path.lineTo(center);
    return path;
}

void Sector::draw(double x, double y, double share) {
    drawWedge({x, y}, radius, share, SolidColor{color, alpha()});
}

void Sector::drawWedge(QPointF center, double wedgeRadius, double share, Fill fill) {
    Drawing drawing;
    if (auto path = wedge(center, wedgeRadius, foundation::MathExtension::percent2Arc(share)); !path.isEmpty())
        drawing.addPath(std::move(path), {.fill = std::move(fill)});
    // Runs for an empty wedge too, so that the previous one does not stay on show.
    show(center, std::move(drawing));
}

void SectorWithColorGradient::draw(double x, double y, double share) {
    // The wedge shrinks by half the outline's thickness, while the gradient still spans the full
    // radius.
    drawWedge({x, y}, radius - thickness / 2, share, gradientOver({x, y}, radius));
}

} // namespace fennick::toolkit
