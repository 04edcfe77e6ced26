/*
 * Lays the content out at its natural size, or at a fixed view size, and stretches the result to
 * the element's own box by a transform. measure() stores the content size that layOut() and
 * contentTransform() read afterwards.
 */
#include "display/elements/Graphic.h"

#include <QTransform>

namespace fennick::display {

void Graphic::setViewSize(std::optional<QSizeF> size) {
    if (std::exchange(viewSize_, size) != size)
        invalidateSize();
}

QSizeF Graphic::measure() {
    const QSizeF natural = viewSize_ ? *viewSize_ : Group::measure();
    if (std::exchange(contentSize_, natural) != natural) {
        invalidateLayout();
        invalidatePaint();
    }
    return natural;
}

void Graphic::layOut() {
    layOutWithin({contentSize_.width() > 0 ? contentSize_.width() : width(),
                  contentSize_.height() > 0 ? contentSize_.height() : height()});
}

QTransform Graphic::contentTransform() const {
    const auto stretch = [](double length, double contentLength) {
        // Content 200 wide in a box 100 wide is scaled by 0.5. An axis without content length
        // keeps the scale 1, which avoids a division by zero.
        return contentLength > 0 ? length / contentLength : 1;
    };
    return QTransform::fromScale(stretch(width(), contentSize_.width()), stretch(height(), contentSize_.height()));
}

} // namespace fennick::display
