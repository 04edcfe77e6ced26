#pragma once

// Keeps the picture of a tree up to date. It first finds where changed elements were and where they are now, and then
// paints only there.

#include "display/paint/PaintState.h"
#include "foundation/appearance/RGBColor.h"

#include <QImage>
#include <QRegion>

class QPainter;

namespace fennick::display {

class Element;

class Renderer {
public:
    void setBackgroundColor(Rgb color);

    /// Returns all that is waiting to be painted.
    const QRegion& findDamage(Element& root);
    /// Paints it, and returns where.
    QRegion render(Element& root);

    [[nodiscard]] const QImage& frame() const { return frame_; }
    [[nodiscard]] PaintStatistics statistics() const { return statistics_; }

private:
    /// What an element takes over from its ancestors while bounds are brought up to date.
    struct Survey {
        QTransform transform;
        /// Where changes can be seen; empty if an ancestor is repainted as a whole anyway.
        QRect exposed;
        bool ancestorChanged = false;
    };

    /// What an element takes over from its ancestors while it is painted.
    struct Brushwork {
        QTransform transform;
        double opacity = 1;
        /// The part of the stage that is being painted; none inside a layer, which is painted whole.
        std::optional<QRect> area;
    };

    void survey(Element& element, const Survey& above);
    QRect surveyContent(Element& element, const Survey& inside);
    void addDamage(const QRect& rect);

    void paint(QPainter& painter, Element& element, const Brushwork& above);
    void paintContent(QPainter& painter, Element& element, Brushwork inside);
    void paintLayer(QPainter& painter, Element& element, const Brushwork& inside);

    QImage frame_;
    QRegion damage_;
    Rgb backgroundColor_ = 0xFFFFFF;
    PaintStatistics statistics_;
};

} // namespace fennick::display
