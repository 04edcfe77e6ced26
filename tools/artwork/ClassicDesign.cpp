/*
 * Paints the faces, jokers and back of the classic design, which are reached through the CLASSIC
 * table at the end. paintFace sends a rank to the ace, pip or court painter and then adds the
 * indices on top. Court cards and the joker share a frame that leaves two corners free, and a
 * court figure is one SVG drawing, recoloured by suit and painted twice, the second time upside
 * down.
 */
#include "Cards.h"

#include <array>

namespace fennick::artwork {
namespace {

constexpr QColor MIDNIGHT(0x33, 0x1F, 0x5C);

struct Court {
    QRgb robe;
    QRgb trim;
    QRgb skin;
    std::array<QRgb, 3> hair; // of jack, queen and king
};

// paintCourt picks an entry by the numeric value of the suit, so the entries must keep the order
// of Suit. The second one repeats the colours that the drawings are swapped from, so for hearts
// the robe, trim and skin stay as drawn.
constexpr std::array<Court, 4> COURTS{{
    {0xE2571E, 0x137F86, 0xF6CDA4, {0xC4622D, 0xB5482A, 0xCB6C32}},
    {0xC8242F, 0x24488C, 0xFAD9B8, {0xE6B04A, 0xF0C562, 0xF3EFE6}},
    {0x24488C, 0xC8242F, 0xF1CBA8, {0x4A3C48, 0x453A58, 0xB8BDC9}},
    {0x22794A, 0x8A2F72, 0xD9A273, {0x6B4028, 0x5E3826, 0x7A4C30}},
}};

/// Where the pips of a number card lie: x and y from -1 to 1 about the centre.
QList<QPointF> pipPlaces(int rank) {
    const auto rows = [](std::initializer_list<double> pairs, std::initializer_list<double> singles) {
        QList<QPointF> places;
        for (const double y : pairs)
            places << QPointF(-1, y) << QPointF(1, y);
        for (const double y : singles)
            places << QPointF(0, y);
        return places;
    };
    constexpr double THIRD = 1.0 / 3;
    // Entry 0 belongs to rank 2 and the last to rank 10. Rank 7 takes three pairs and one single
    // at -0.5, halfway between the upper two pairs.
    const std::array layouts{rows({}, {-1, 1}),
                             rows({}, {-1, 0, 1}),
                             rows({-1, 1}, {}),
                             rows({-1, 1}, {0}),
                             rows({-1, 0, 1}, {}),
                             rows({-1, 0, 1}, {-0.5}),
                             rows({-1, 0, 1}, {-0.5, 0.5}),
                             rows({-1, -THIRD, THIRD, 1}, {0}),
                             rows({-1, -THIRD, THIRD, 1}, {-2 * THIRD, 2 * THIRD})};
    return layouts.at(static_cast<size_t>(rank - 2));
}

void paintPips(QPainter& painter, Face face) {
    const double size = face.rank <= 3 ? 80 : face.rank <= 6 ? 68 : 58;
    for (const QPointF place : pipPlaces(face.rank)) {
        // The place (-1, -1) becomes (88, 92) on the card. Pips below the middle are turned upside
        // down; one at y 0 stays upright.
        const QPointF centre = CARD_CENTRE + QPointF(place.x() * 52, place.y() * 108);
        paintPip(painter, face.suit, centre, size, classicColorOf(face.suit), place.y() > 0 ? 180 : 0);
    }
}

void paintRosette(QPainter& painter, double radius, const QColor& ground) {
    constexpr int SCALLOPS = 32;
    // For a radius of 98 the points reach 110 and the notches 99, so the ground disc of 95 leaves
    // a scalloped gold rim.
    painter.fillPath(star(CARD_CENTRE, radius + 12, SCALLOPS, 0.9), GOLD);
    painter.fillPath(circle(CARD_CENTRE, radius - 3), ground);
    painter.strokePath(circle(CARD_CENTRE, radius - 9), QPen(GOLD, 1.5));
}

void paintAce(QPainter& painter, Suit suit) {
    paintRosette(painter, 98, PAPER);
    paintPip(painter, suit, CARD_CENTRE + QPointF(0, suit == Suit::HEARTS ? 6 : -2), 132, classicColorOf(suit));
    paintBothWays(painter, [&] { paintSparkle(painter, {CARD_CENTRE.x(), 68}, 13, GOLD); });
}

/// Paints the content in a frame that leaves two corners free for the indices.
void paintFramed(QPainter& painter, const QColor& tint, const std::function<void()>& content) {
    constexpr QPointF NOTCH(18, 16);
    constexpr double NOTCH_RADIUS = 78;
    // Shapes are combined at a larger size, because combining flattens their curves.
    const QTransform enlarge = QTransform::fromScale(10, 10);
    const QPainterPath frame = enlarge.inverted().map(enlarge.map(roundedRect(CARD.adjusted(13, 13, -13, -13), 17)) -
                                                      enlarge.map(circle(NOTCH, NOTCH_RADIUS)) -
                                                      enlarge.map(circle(CARD.bottomRight() - NOTCH, NOTCH_RADIUS)));
    {
        const Placement clipped(painter);
        painter.setClipPath(frame, Qt::IntersectClip);
        painter.fillRect(CARD, mix(PAPER, GOLD, 0.14));
        painter.fillPath(rays(CARD_CENTRE, CARD.height(), 28), mix(PAPER, GOLD, 0.27));
        content();
    }
    // Stroked after the clip has ended, so that the line shows at its full width on both sides of
    // the frame's edge.
    painter.strokePath(frame, roundPen(tint, 2.5));
}

void paintCourt(QPainter& painter, Face face) {
    constexpr double SASH_DEGREES = 9;
    constexpr std::array FIGURES{"jack", "queen", "king"};
    const auto figure = static_cast<size_t>(face.rank - JACK);
    const Court& court = COURTS.at(static_cast<size_t>(face.suit));
    const Swaps swaps{{"hearts", nameOf(face.suit)},
                      {"c8242f", swapColor(court.robe)},
                      {"24488c", swapColor(court.trim)},
                      {"fad9b8", swapColor(court.skin)},
                      {"e6b04a", swapColor(court.hair.at(figure))}};
    const QTransform sash = QTransform::fromTranslate(CARD_CENTRE.x(), CARD_CENTRE.y()).rotate(SASH_DEGREES);

    paintFramed(painter, court.robe, [&] {
        paintBothWays(painter, [&] {
            // Keeps the part of the figure above a line through the card's centre, tilted by 9
            // degrees. A half turn maps that line onto itself, so the two figures meet along it.
            // The clip is in card coordinates and must therefore precede the translation.
            painter.setClipPath(sash.map(roundedRect({-200, -300, 400, 300}, 0)), Qt::IntersectClip);
            painter.translate(CARD_CENTRE.x(), 0);
            paintDrawing(painter, FIGURES.at(figure), swaps);
        });
        // Comes after both figures, because the sash covers the line where they meet.
        const Placement onSash(painter, CARD_CENTRE, 1, SASH_DEGREES);
        fillOutlined(painter, roundedRect({-150, -6, 300, 12}, 0), GOLD, INK, 2);
        for (int x = -126; x <= 126; x += 14)
            painter.fillPath(star(QPointF(x, 0), 4.5, 4, 0.7), QColor(court.robe));
    });
    fillOutlined(painter, circle(CARD_CENTRE, 17), PAPER, INK, 2);
    paintPip(painter, face.suit, CARD_CENTRE, 23, classicColorOf(face.suit));
}

void paintFace(QPainter& painter, Face face) {
    if (face.rank == ACE)
        paintAce(painter, face.suit);
    else if (face.rank < JACK)
        paintPips(painter, face);
    else
        paintCourt(painter, face);
    paintBothWays(painter, [&] { paintIndex(painter, face, Typeface::SERIF, classicColorOf(face.suit)); });
}

void paintJoker(QPainter& painter) {
    paintFramed(painter, VIOLET, [&] {
        painter.fillPath(dune(CARD, 326, 296), mix(PAPER, VIOLET, 0.75));
        paintFennec(painter, {143, 199}, 0.59, Costume::JESTER);
        paintPip(painter, Suit::HEARTS, {120, 52}, 24, CRIMSON, -18);
        paintPip(painter, Suit::SPADES, {158, 38}, 24, INK, -4);
        paintPip(painter, Suit::DIAMONDS, {196, 38}, 24, CRIMSON, 10);
        paintPip(painter, Suit::CLUBS, {232, 50}, 24, INK, 24);
    });
    paintBothWays(painter, [&] { paintJokerIndex(painter); });
}

void paintJokerGround(QPainter& painter) {
    painter.fillRect(CARD, mix(PAPER, GOLD, 0.12));
    painter.strokePath(roundedRect(CARD.adjusted(10, 10, -10, -10), 19), QPen(VIOLET, 3));
    paintFennecHead(painter, {140, 66}, 0.26, Costume::JESTER);
    painter.fillPath(star({140, 352}, 26), VIOLET);
    // The sparkles flank the star at x 78 and 202 and, spread by 1.4, the head at 53.2 and 226.8;
    // the middle stays blank for the rank.
    for (const double x : {-62, 62}) {
        paintSparkle(painter, {140 + x, 352}, 14, GOLD);
        paintSparkle(painter, {140 + 1.4 * x, 62}, 14, GOLD);
    }
}

void paintBack(QPainter& painter) {
    constexpr int TILE = 40;
    const QRectF field = CARD.adjusted(14, 14, -14, -14);
    const QPainterPath inner = roundedRect(field.adjusted(9, 9, -9, -9), 9);
    painter.fillPath(roundedRect(field, 16), MIDNIGHT);
    painter.strokePath(inner, QPen(GOLD, 2.5));
    // Set only after the border is stroked, so that the line is not cut to its inner half. The
    // clip stays in force until paintCard restores the painter.
    painter.setClipPath(inner, Qt::IntersectClip);
    for (int y = 0; y <= CARD.height(); y += TILE) {
        for (int x = TILE / 2; x < CARD.width(); x += TILE) {
            painter.strokePath(star(QPointF(x, y), TILE / 2.0, 8, 0.76), QPen(mix(MIDNIGHT, GOLD, 0.55), 1.4));
            painter.fillPath(star(QPointF(x, y), 11, 8, 0.6), VIOLET);
            paintSparkle(painter, QPointF(x + TILE / 2.0, y + TILE / 2.0), 6, GOLD);
        }
    }
    // Hides the pattern behind the rosette, whose points reach 88 + 12 = 100 as well, so no tile
    // shows between the scallops.
    painter.fillPath(circle(CARD_CENTRE, 100), MIDNIGHT);
    paintRosette(painter, 88, MIDNIGHT);
    paintFennecHead(painter, CARD_CENTRE + QPointF(0, 16), 0.5, Costume::PLAIN);
}

} // namespace

QColor classicColorOf(Suit suit) {
    return suit == Suit::DIAMONDS || suit == Suit::HEARTS ? CRIMSON : INK;
}

const Design CLASSIC{paintFace, paintJoker, paintJokerGround, paintBack};

} // namespace fennick::artwork
