#pragma once

// The loops over pixels that filters are made of. Colour images are premultiplied ARGB.

#include "display/paint/Filter.h"

#include <QByteArray>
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

/// The outline of a picture: its opacity in sixteen steps, row by row, over the box of its pixels that reach the
/// first step. Pictures of one shape have the same one wherever they lie in their images, even where their edges
/// differ by a few levels, and such edges cast shadows that the eye cannot tell apart.
struct Silhouette {
    QRect box;
    QByteArray levels;

    bool operator==(const Silhouette& other) const { return box.size() == other.box.size() && levels == other.levels; }
};

Silhouette silhouetteOf(const QImage& image);

/// The opacity of the source, blurred and grown by the blur's reach.
Pixels blurredMask(const Pixels& source, double blur);

/// The source itself, blurred and grown likewise.
Pixels blurred(const Pixels& source, double blur);

/// A blurred mask in the shadow's colour, strength and alpha, at the shadow's place.
Pixels castShadow(const Pixels& mask, const DropShadow& shadow);

void applyColorMatrix(QImage& image, const ColorMatrix& matrix);

} // namespace fennick::display
