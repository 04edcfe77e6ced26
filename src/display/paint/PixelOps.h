#pragma once

// The loops over pixels that filters are made of. Colour images are premultiplied ARGB.

#include "display/paint/Filter.h"

#include <QImage>

namespace fennick::display {

/// An image with the place of its top left corner.
struct Pixels {
    QImage image;
    QPoint offset;

    [[nodiscard]] QRect rect() const { return {offset, image.size()}; }

    static Pixels transparent(const QRect& rect);
};

/// How many pixels a blur spreads to each side.
int blurReach(double blur);

/// How far a shadow is shifted.
QPoint shadowOffset(const DropShadow& shadow);

/// The opacity of the source, blurred and grown by the blur's reach.
Pixels blurredMask(const Pixels& source, double blur);

/// The source itself, blurred and grown likewise.
Pixels blurred(const Pixels& source, double blur);

/// A blurred mask in the shadow's colour, strength and alpha, at the shadow's place.
Pixels castShadow(const Pixels& mask, const DropShadow& shadow);

void applyColorMatrix(QImage& image, const ColorMatrix& matrix);

} // namespace fennick::display
