#pragma once

// The shapes that fill their box: rectangle, ellipse and line. A stroke lies inside the box.

#include "display/elements/Element.h"
#include "display/paint/Fill.h"

namespace fennick::display {

class FilledShape : public Element {
public:
    [[nodiscard]] const std::optional<Fill>& fill() const { return fill_; }
    /// The fill, if it is a solid one.
    [[nodiscard]] std::optional<SolidColor> solidFill() const;
    void setFill(std::optional<Fill> fill);

    [[nodiscard]] const std::optional<Stroke>& stroke() const { return stroke_; }
    /// The stroke's colour, if it is a solid one.
    [[nodiscard]] std::optional<SolidColor> solidStroke() const;
    void setStroke(std::optional<Stroke> stroke);
    /// Both change the stroke that is there, and do nothing without one.
    void setStrokePaint(Fill paint);
    void setStrokeWeight(double weight);

protected:
    explicit FilledShape(std::optional<Fill> fill) : fill_(std::move(fill)) {}

    [[nodiscard]] QRectF paintBounds() const override;

private:
    std::optional<Fill> fill_;
    std::optional<Stroke> stroke_;
};

/// Its edges and its stroke are painted on whole pixels.
class Rect : public FilledShape {
public:
    explicit Rect(std::optional<Fill> fill = {}, double radius = 0)
        : FilledShape(std::move(fill)), radii_(CornerRadii::all(radius)) {}

    [[nodiscard]] const CornerRadii& radii() const { return radii_; }
    void setRadii(const CornerRadii& radii);
    void setRadius(double radius) { setRadii(CornerRadii::all(radius)); }

protected:
    void paint(QPainter& painter) override;

private:
    CornerRadii radii_;
};

class Ellipse : public FilledShape {
public:
    explicit Ellipse(std::optional<Fill> fill = {}) : FilledShape(std::move(fill)) {}

protected:
    void paint(QPainter& painter) override;
};

/// A straight line through the middle of its box. Its natural thickness is the weight of its stroke.
class Line : public Element {
public:
    explicit Line(Stroke stroke = {}, Qt::Orientation orientation = Qt::Horizontal)
        : stroke_(std::move(stroke)), orientation_(orientation) {}

    [[nodiscard]] const Stroke& stroke() const { return stroke_; }
    void setStroke(Stroke stroke);

protected:
    QSizeF measure() override;
    void paint(QPainter& painter) override;
    [[nodiscard]] QRectF paintBounds() const override;

private:
    Stroke stroke_;
    Qt::Orientation orientation_;
};

} // namespace fennick::display
