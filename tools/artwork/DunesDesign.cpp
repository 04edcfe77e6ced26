/*
 * Paints the cards of the desert design, which are reached through the DUNES table at the end.
 * Faces, joker and back are built from back to front: a sky with a sun, then dunes, with the
 * mascot between or before them. Later layers cover earlier ones, so the order of the calls
 * decides what stays visible.
 */
#include "Cards.h"

#include <array>

namespace fennick::artwork {
namespace {

// Indexed by the numeric value of the suit, so the order must match that of Suit.
constexpr std::array<QRgb, 4> SUIT_COLORS{0xE06400, 0xD01F3C, 0x1D3F8F, 0x0C7A5A};
constexpr QPointF SUN(140, 186);

void paintSky(QPainter& painter, const QColor& color) {
    painter.fillPath(circle(SUN, 124), mix(PAPER, color, 0.06));
    painter.fillPath(circle(SUN, 100), mix(PAPER, color, 0.13));
    painter.fillPath(dune(CARD, 286, 322), mix(PAPER, color, 0.4));
}

/// The white rim keeps a card apart from a table of its own colour.
void paintForeground(QPainter& painter, const QColor& color, double crest) {
    painter.fillPath(dune(CARD, crest + 36, crest), color);
    // The line is centred on the card's edge and the caller's clip cuts its outer half, so about 8
    // of the 16 units remain as the rim.
    painter.strokePath(roundedRect(CARD, CARD_RADIUS), QPen(PAPER, 16));
}

void paintFace(QPainter& painter, Face face) {
    const QColor color = SUIT_COLORS.at(static_cast<size_t>(face.suit));
    const QString label = rankLabel(face.rank);
    paintSky(painter, color);
    if (face.rank < JACK) {
        paintForeground(painter, color, 304);
        fillOutlined(painter, lettering(label, Typeface::SANS, {36, 102, 208, 168}), color, PAPER, 5);
        paintPip(painter, face.suit, {220, 348}, 62, PAPER);
    } else {
        constexpr std::array COSTUMES{Costume::JACK, Costume::QUEEN, Costume::KING};
        paintFennecHead(painter, {152, 190}, 0.6, COSTUMES.at(static_cast<size_t>(face.rank - JACK)),
                        mix(color, PAPER, 0.16));
        // Follows the crest that paintForeground draws for 282, whose left end is 282 + 36 = 318.
        // That dune then covers the lower half of this line and 4 units remain above it, so the
        // three numbers must change together.
        painter.strokePath(dune(CARD, 318, 282), QPen(PAPER, 8));
        paintForeground(painter, color, 282);
        painter.fillPath(lettering(label, Typeface::SANS, {168, 298, 90, 82}), PAPER);
        paintPip(painter, face.suit, {130, 350}, 52, PAPER);
    }
    paintIndex(painter, face, Typeface::SANS, color);
}

void paintJoker(QPainter& painter) {
    paintSky(painter, VIOLET);
    paintForeground(painter, VIOLET, 296);
    paintFennecHead(painter, {150, 200}, 0.62, Costume::JESTER);
    painter.fillPath(star({218, 346}, 38), GOLD);
    paintSparkle(painter, {150, 358}, 15, PAPER);
    paintJokerIndex(painter);
}

void paintJokerGround(QPainter& painter) {
    painter.fillRect(CARD, mix(PAPER, VIOLET, 0.08));
    paintForeground(painter, VIOLET, 326);
    paintFennecHead(painter, {140, 64}, 0.27, Costume::JESTER);
    painter.fillPath(star({222, 360}, 24), GOLD);
    paintSparkle(painter, {170, 368}, 11, PAPER);
}

void paintBack(QPainter& painter) {
    constexpr QColor DUSK(0xE8, 0x5A, 0x2A);
    constexpr QColor NIGHT(0x4A, 0x1C, 0x48);
    constexpr int GLOW_RINGS = 6;
    painter.setClipPath(roundedRect(CARD.adjusted(14, 14, -14, -14), 16), Qt::IntersectClip);
    painter.fillRect(CARD, DUSK);
    // The discs shrink from 214 to 104 and go from one sixth gold to pure gold; painted the other
    // way round, the largest would hide the rest.
    for (int ring = 1; ring <= GLOW_RINGS; ++ring)
        painter.fillPath(circle(SUN, 236 - 22 * ring), mix(DUSK, GOLD, double(ring) / GLOW_RINGS));
    painter.fillPath(circle(SUN, 88), CREAM);
    for (const QPointF place : {QPointF(46, 52), QPointF(140, 44), QPointF(234, 52)})
        paintSparkle(painter, place, 12, CREAM);
    painter.fillPath(dune(CARD, 252, 282), mix(DUSK, NIGHT, 0.25));
    painter.fillPath(dune(CARD, 312, 280), mix(DUSK, NIGHT, 0.6));
    painter.fillPath(dune(CARD, 322, 348), NIGHT);
    paintFennec(painter, {140, 208}, 0.48, Costume::PLAIN);
}

} // namespace

const Design DUNES{paintFace, paintJoker, paintJokerGround, paintBack};

} // namespace fennick::artwork
