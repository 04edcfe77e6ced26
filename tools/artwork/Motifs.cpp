/*
 * Paints the recurring figures in two ways. Pips and the fennec hand a named drawing and pairs of
 * strings to paintDrawing while a local Placement is alive, whereas the sparkle, the sign and the
 * arrow are worked out here as painter paths. The whole fennec is its body plus paintFennecHead,
 * nested in the body's placement.
 */
#include "Motifs.h"

#include <array>

namespace fennick::artwork {

QString nameOf(Suit suit) {
    // Must keep the order of Suit, whose value is the index; at() throws for a value outside the
    // enum.
    constexpr std::array NAMES{"diamonds", "hearts", "spades", "clubs"};
    return NAMES.at(static_cast<size_t>(suit));
}

void paintPip(QPainter& painter, Suit suit, QPointF centre, double size, const QColor& color, double degrees) {
    // A size of 50 gives a scale of 0.5.
    const Placement placement(painter, centre, size / 100, degrees);
    paintDrawing(painter, "pip", {{"hearts", nameOf(suit)}, {"000000", swapColor(color)}});
}

void paintFennecHead(QPainter& painter, QPointF brows, double scale, Costume costume, const QColor& robe) {
    constexpr std::array NAMES{"plain", "jester", "jack", "queen", "king"};
    const Placement placement(painter, brows, scale);
    paintDrawing(painter, "fennec", {{"jester", NAMES.at(static_cast<size_t>(costume))}, {"c8242f", swapColor(robe)}});
}

void paintFennec(QPainter& painter, QPointF brows, double scale, Costume costume) {
    const Placement placement(painter, brows, scale);
    paintDrawing(painter, "fennec-body");
    // The outer placement still holds and already carries the scale, so the head gets 1 and an
    // offset from the brows.
    const Placement tilt(painter, {}, 1, -6);
    paintFennecHead(painter, {-4, 0}, 1, costume);
}

void paintSparkle(QPainter& painter, QPointF centre, double radius, const QColor& color) {
    painter.fillPath(star(centre, radius, 4, 0.32), color);
}

void paintProhibitionSign(QPainter& painter, QPointF centre, double radius, const QColor& color) {
    const double width = radius * 0.13;
    // A stroke lies half on each side of its path. With radius 100 the width is 13 and the path
    // runs at 93.5, so the ink ends at exactly 100.
    const double middle = radius - width / 2;
    const QPointF reach = QPointF(middle, middle) * std::sqrt(0.5);
    QPainterPath sign = circle(centre, middle);
    sign.moveTo(centre - reach);
    sign.lineTo(centre + reach);
    painter.strokePath(sign, roundPen(color, width));
}

void paintArrow(QPainter& painter, QPointF from, QPointF via, QPointF to, const QColor& color, double width) {
    // A quadratic curve arrives at its end in the direction from its control point, so the head
    // continues the bend. This needs via and to to differ.
    const QLineF direction = QLineF(via, to).unitVector();
    const QPointF along = QPointF(direction.dx(), direction.dy()) * width;
    const QPointF across(along.y(), -along.x());
    // With width 10 the head is 22 long and 32 across at its base.
    const QPointF neck = to - 2.2 * along;

    QPainterPath shaft(from);
    shaft.quadTo(via, neck);
    QPainterPath head(to);
    head.lineTo(neck + 1.6 * across);
    head.lineTo(neck - 1.6 * across);
    head.closeSubpath();
    // Uniting both areas first makes the outline run round the whole arrow, not between shaft and
    // head.
    const QPainterPath arrow = QPainterPathStroker(roundPen(color, width)).createStroke(shaft).united(head);
    fillOutlined(painter, arrow, color, PAPER, width / 4);
}

} // namespace fennick::artwork
