#pragma once

// Circles and pie wedges, plain or with a gradient. Set the fields, then call draw() with the centre; changing a field
// redraws nothing. The natural size reaches from the origin to the far side of the full circle.
//
//     auto dot = add<Circle>(dp(7), BaseColors::RED);
//     dot->draw(dot->radius, dot->radius);

#include "display/elements/DrawingSurface.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

class RoundShape : public display::DrawingSurface {
public:
    static double defaultRadius() { return dp(10); }

    explicit RoundShape(double initialRadius = defaultRadius(), Rgb initialColor = foundation::BaseColors::BLACK)
        : radius(initialRadius), color(initialColor) {}

    [[nodiscard]] double diameter() const { return 2 * radius; }

    double radius;
    Rgb color;

protected:
    void show(QPointF center, display::Drawing drawing);
    QSizeF measure() override;

private:
    QSizeF extent_{0, 0};
};

/// The fields of the shapes that are filled with a gradient. The gradient spans the shape's full circle.
struct ColorGradient {
    enum class FillingType { RADIAL, LINEAR };

    std::vector<Rgb> colors{foundation::BaseColors::BLACK, foundation::BaseColors::GREY};
    /// One for each colour.
    std::vector<double> alphas{1, 1};
    /// One for each colour, from 0 to 255.
    std::vector<double> ratios{0, 255};
    FillingType fillingType = FillingType::RADIAL;
    /// Of a linear gradient, in degrees clockwise.
    double gradientRotation = 0;
    /// The width of a circle's outline. A sector stays inside an outline of this width.
    double thickness = dp(1);

protected:
    [[nodiscard]] display::Fill gradientOver(QPointF center, double radius) const;
};

class Circle : public RoundShape {
public:
    using RoundShape::RoundShape;

    virtual void draw(double x, double y);
};

/// Its colour is that of the outline.
class CircleWithColorGradient : public Circle, public ColorGradient {
public:
    using Circle::Circle;

    void draw(double x, double y) override;
};

struct WedgeOptions {
    /// Degrees counter-clockwise from 3 o'clock.
    double startAngle = 90;
    /// 0 makes the wedge circular.
    double verticalRadius = 0;
    /// Runs counter-clockwise.
    bool reverse = false;
};

class Sector : public RoundShape {
public:
    using RoundShape::RoundShape;

    /// The outline of a wedge of at most a full turn, clockwise over `arc` degrees. Empty for an arc of 0.
    [[nodiscard]] static QPainterPath wedge(QPointF center, double radius, double arc, WedgeOptions options = {});

    /// Fills a share of the circle, clockwise from 12 o'clock. A share of 1 starts over and shows nothing.
    virtual void draw(double x, double y, double share);

protected:
    void drawWedge(QPointF center, double wedgeRadius, double share, display::Fill fill);
};

class SectorWithColorGradient : public Sector, public ColorGradient {
public:
    using Sector::Sector;

    void draw(double x, double y, double share) override;
};

} // namespace fennick::toolkit
