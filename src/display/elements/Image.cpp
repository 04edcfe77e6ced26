/*
 * Renders a picture at the pixel size it takes up on the screen and keeps the result until the
 * source or that size changes. pictureBox() turns the scale mode into the rectangle that both
 * paintBounds() and paint() use.
 */
#include "display/elements/Image.h"

#include "display/paint/PixelGrid.h"

#include <QPainter>

namespace fennick::display {

void Image::setSource(Picture source) {
    if (source_ == source)
        return;
    if (source_.size() != source.size())
        invalidateSize();
    source_ = std::move(source);
    // paint() compares only sizes, so without this a new picture of the same size would still show
    // the old pixels.
    pixels_ = {};
    invalidatePaint();
}

void Image::setScaleMode(ScaleMode mode) {
    if (std::exchange(scaleMode_, mode) == mode)
        return;
    invalidateSize();
    invalidatePaint();
}

QSizeF Image::measure() {
    const QSizeF natural = source_.size();
    if (natural.isEmpty() || scaleMode_ == ScaleMode::STRETCH)
        return natural;
    // The width decides if both lengths are explicit. A picture of 200 by 100 with an explicit
    // width of 50 measures 50 by 25; the check for an empty size above rules out a division by
    // zero.
    if (const auto width = widthRule().explicitLength)
        return natural * (*width / natural.width());
    if (const auto height = heightRule().explicitLength)
        return natural * (*height / natural.height());
    return natural;
}

QRectF Image::pictureBox() const {
    if (scaleMode_ == ScaleMode::STRETCH)
        return box();
    const auto fitting = scaleMode_ == ScaleMode::ZOOM ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    QRectF fitted({}, source_.size().scaled(size(), fitting));
    fitted.moveCenter(box().center());
    return fitted;
}

QRectF Image::paintBounds() const {
    return source_ ? pictureBox().intersected(box()) : QRectF();
}

void Image::paint(QPainter& painter) {
    const QRectF target = pictureBox();
    const QSizeF scale = scaleOf(painter.transform());
    const QSize wanted = QSizeF(target.width() * scale.width(), target.height() * scale.height()).toSize();
    if (pixels_.size() != wanted)
        pixels_ = source_.rendered(wanted);

    // The clip has to be set before resetTransform(), while the painter still works in the
    // element's coordinates.
    if (scaleMode_ == ScaleMode::ZOOM)
        painter.setClipRect(box(), Qt::IntersectClip);
    if (isUpright(painter.transform())) {
        // The pixels already have their final size, so they are drawn one to one from a whole
        // pixel, without resampling. The corner must be mapped before the transform is reset.
        const QPoint corner = nearestPixel(painter.transform().map(target.topLeft()));
        painter.resetTransform();
        painter.drawImage(corner, pixels_);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, pixels_);
    }
}

} // namespace fennick::display
