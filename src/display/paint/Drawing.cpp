/*
 * Collects shapes and shadows in order, and measures and paints them through overloads that
 * std::visit picks by the item's type. Every add function except addShadow() ends in addPath(). A
 * shadow's pixels are made at its first painting and kept in the item, while its position is
 * worked out anew each time by pixelBoundsOf().
 */
#include "display/paint/Drawing.h"

#include "display/paint/PixelOps.h"

#include <QPainter>

namespace fennick::display {

namespace {

QRect pixelBoundsOf(const Drawing::Shadow& item) {
    const int reach = blurReach(item.shadow.blur);
    const QRect outline = item.path.boundingRect().toAlignedRect();
    // With a reach of 6 and a shadow offset of (3, 3), an outline from 0 to 100 gives -3 to 109 on
    // both axes.
    return outline.adjusted(-reach, -reach, reach, reach).translated(shadowOffset(item.shadow));
}

QRectF boundsOf(const Drawing::Shadow& item) {
    return pixelBoundsOf(item);
}

QRectF boundsOf(const Drawing::Shape& shape) {
    // A mitred corner reaches up to twice the weight beyond its point.
    const double reach = shape.ink.stroke ? 2 * std::max(shape.ink.stroke->weight, 1.0) : 0;
    // A stroke of weight 4 adds 8 on each side. Weight 0 counts as 1 and adds 2, so that the
    // thinnest line has room too.
    return shape.path.boundingRect().adjusted(-reach, -reach, reach, reach);
}

// The path is in the drawing's coordinates, while the image begins at pixels.offset: with an
// offset of 15, a point at x = 20 lands on column 5. Only the opacity of the black fill matters to
// the callers.
void fillOutline(Pixels& pixels, const QPainterPath& path, QPainter::CompositionMode mode) {
    QPainter painter(&pixels.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(mode);
    painter.translate(-pixels.offset);
    painter.fillPath(path, Qt::black);
}

void paintItem(QPainter& painter, const Drawing::Shadow& item) {
    if (item.path.boundingRect().isEmpty())
        return;
    if (item.pixels.isNull()) {
        Pixels outline = Pixels::transparent(item.path.boundingRect().toAlignedRect());
        fillOutline(outline, item.path, QPainter::CompositionMode_SourceOver);
        Pixels shadow = castShadow(blurredMask(outline, item.shadow.blur), item.shadow);
        // DestinationOut takes away shadow in proportion to the path's opacity, so a translucent
        // shape does not show its own shadow through, and the smoothed edge fades gradually.
        fillOutline(shadow, item.path, QPainter::CompositionMode_DestinationOut);
        // Nothing resets this image, so the item's path and shadow must not change once it has
        // been painted.
        item.pixels = shadow.image;
    }
    painter.drawImage(pixelBoundsOf(item).topLeft(), item.pixels);
}

void paintItem(QPainter& painter, const Drawing::Shape& shape) {
    const QRectF bounds = shape.path.boundingRect();
    // The fill goes first, so the inner half of the centred stroke lies on top of it.
    if (shape.ink.fill)
        painter.fillPath(shape.path, toBrush(*shape.ink.fill, bounds));
    if (shape.ink.stroke)
        painter.strokePath(shape.path, toPen(*shape.ink.stroke, bounds));
}

} // namespace

void Drawing::addPath(QPainterPath path, Ink ink) {
    items_.emplace_back(Shape{std::move(path), std::move(ink)});
}

void Drawing::addRect(const QRectF& rect, Ink ink, const CornerRadii& radii) {
    addPath(roundedRectPath(rect, radii), std::move(ink));
}

void Drawing::addEllipse(const QRectF& box, Ink ink) {
    QPainterPath path;
    path.addEllipse(box);
    addPath(std::move(path), std::move(ink));
}

void Drawing::addCircle(QPointF center, double radius, Ink ink) {
    addEllipse({center.x() - radius, center.y() - radius, 2 * radius, 2 * radius}, std::move(ink));
}

void Drawing::addLine(QPointF from, QPointF to, Stroke stroke) {
    QPainterPath path(from);
    path.lineTo(to);
    addPath(std::move(path), {.stroke = std::move(stroke)});
}

void Drawing::addShadow(const QRectF& rect, const DropShadow& shadow, const CornerRadii& radii) {
    items_.emplace_back(Shadow{roundedRectPath(rect, radii), shadow});
}

QRectF Drawing::bounds() const {
    // A null rectangle adds nothing to a union, and it is the result for an empty drawing.
    QRectF all;
    for (const Item& item : items_)
        all |= std::visit([](const auto& each) { return boundsOf(each); }, item);
    return all;
}

void Drawing::paint(QPainter& painter) const {
    for (const Item& item : items_)
        std::visit([&](const auto& each) { paintItem(painter, each); }, item);
}

} // namespace fennick::display
