#pragma once

// A list of vector shapes, back to front, that a DrawingSurface keeps and paints.
//
//     Drawing drawing;
//     drawing.addRect({0, 0, width(), height()}, {.fill = SolidColor{WHITE}}, CornerRadii::all(4));
//     drawing.addCircle({10, 10}, 8, {.stroke = Stroke{SolidColor{GREY}, 2}});
//     setDrawing(std::move(drawing));

#include "display/paint/Fill.h"
#include "display/paint/Filter.h"

#include <QImage>
#include <QPainterPath>

class QPainter;

namespace fennick::display {

/// How a shape is painted. The stroke is centred on the outline.
struct Ink {
    std::optional<Fill> fill;
    std::optional<Stroke> stroke;

    bool operator==(const Ink&) const = default;
};

class Drawing {
public:
    struct Shape {
        QPainterPath path;
        Ink ink;

        bool operator==(const Shape&) const = default;
    };

    /// The shadow that an outline casts, with the inside of that outline left clear.
    struct Shadow {
        QPainterPath path;
        DropShadow shadow;
        /// Blurred at the first painting.
        mutable QImage pixels;

        bool operator==(const Shadow& other) const { return path == other.path && shadow == other.shadow; }
    };

    using Item = std::variant<Shape, Shadow>;

    void addPath(QPainterPath path, Ink ink);
    void addRect(const QRectF& rect, Ink ink, const CornerRadii& radii = {});
    void addEllipse(const QRectF& box, Ink ink);
    void addCircle(QPointF center, double radius, Ink ink);
    void addLine(QPointF from, QPointF to, Stroke stroke);
    void addShadow(const QRectF& rect, const DropShadow& shadow, const CornerRadii& radii = {});

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    [[nodiscard]] bool empty() const { return items_.empty(); }

    /// All that painting may touch, with strokes and shadows.
    [[nodiscard]] QRectF bounds() const;
    void paint(QPainter& painter) const;

    bool operator==(const Drawing&) const = default;

private:
    std::vector<Item> items_;
};

} // namespace fennick::display
