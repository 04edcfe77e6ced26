#pragma once

// Keeps the picture of a tree up to date. It first finds where changed elements were and where they are now, and then
// paints only there.

#include "display/paint/BlurCache.h"
#include "display/paint/PaintState.h"
#include "foundation/appearance/RGBColor.h"

#include <QImage>
#include <QRegion>

#include <memory>
#include <vector>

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
    [[nodiscard]] PaintStatistics statistics() const { return {layersRendered_, blurs_.blurs()}; }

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

    /// The last element to paint that hides all of the area; all before it can be left out.
    static const Element* findCover(const Element& element, const QRect& area, QTransform transform, QRect clip);

    void paint(QPainter& painter, Element& element, const Brushwork& above);
    void paintContent(QPainter& painter, Element& element, Brushwork inside);
    void paintLayer(QPainter& painter, Element& element, const Brushwork& inside);

    /// While the cover of the area being painted is not reached, what lies before it is hidden.
    const Element* cover_ = nullptr;
    void resizeFrame(QSize size);

    QImage frame_;
    /// The memory of the frame, shared with it and its copies.
    std::shared_ptr<std::vector<uchar>> buffer_;
    QRegion damage_;
    Rgb backgroundColor_ = 0xFFFFFF;
    int layersRendered_ = 0;
    BlurCache blurs_;
};

} // namespace fennick::display
