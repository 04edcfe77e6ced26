#pragma once

// Fills, strokes and corner radii. They are values: change one by setting a new one.
//
//     rect->setFill(SolidColor{WHITE, 0.8});
//     rect->setStroke(Stroke{LinearGradient{.stops = {{WHITE, 0, 0.6}, {WHITE, 1, 0.3}}, .rotation = 80}, 2});

#include "foundation/appearance/RGBColor.h"

#include <QRectF>

#include <optional>
#include <variant>
#include <vector>

class QBrush;
class QColor;
class QPainterPath;
class QPen;

namespace fennick::display {

struct SolidColor {
    Rgb color = 0;
    double alpha = 1;

    bool operator==(const SolidColor&) const = default;
};

struct GradientStop {
    Rgb color = 0;
    /// From 0 to 1. Two stops at one ratio make a hard edge.
    double ratio = 0;
    double alpha = 1;

    bool operator==(const GradientStop&) const = default;
};

struct LinearGradient {
    std::vector<GradientStop> stops;
    /// Degrees clockwise: 0 runs from left to right, 90 from top to bottom.
    double rotation = 0;
    /// The box that the gradient spans; the bounds of the shape unless given.
    std::optional<QRectF> box;

    bool operator==(const LinearGradient&) const = default;
};

/// Runs from the centre of its box to the box's edges.
struct RadialGradient {
    std::vector<GradientStop> stops;
    std::optional<QRectF> box;

    bool operator==(const RadialGradient&) const = default;
};

using Fill = std::variant<SolidColor, LinearGradient, RadialGradient>;

struct Stroke {
    Fill paint;
    /// 0 is the thinnest line that the screen can show.
    double weight = 1;

    bool operator==(const Stroke&) const = default;
};

struct CornerRadii {
    double topLeft = 0;
    double topRight = 0;
    double bottomRight = 0;
    double bottomLeft = 0;

    static constexpr CornerRadii all(double radius) { return {radius, radius, radius, radius}; }

    bool operator==(const CornerRadii&) const = default;
};

QColor toQColor(Rgb color, double alpha = 1);
QBrush toBrush(const Fill& fill, const QRectF& shapeBounds);
QPen toPen(const Stroke& stroke, const QRectF& shapeBounds);

/// No radius exceeds half of the rectangle's shorter side.
QPainterPath roundedRectPath(const QRectF& rect, const CornerRadii& radii);

} // namespace fennick::display
