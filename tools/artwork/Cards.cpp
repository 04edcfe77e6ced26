/*
 * Renders each design to image files and holds the card frame and indices that the designs share.
 * makeDesign passes a design's painters through paintCard, which supplies paper, clipping and
 * outline, so a painter only draws its content in card coordinates. placeCard puts the same
 * finished card into a larger picture.
 */
#include "Cards.h"

namespace fennick::artwork {
namespace {

constexpr QColor OUTLINE(0x9A, 0x98, 0x9C);
constexpr double OUTLINE_WIDTH = 2;
constexpr QRectF RANK_BOX(11, 9, 41, 35);
constexpr QPointF PIP_BELOW(31, 66);
constexpr QPointF PIP_BESIDE(72, 27);
constexpr double INDEX_PIP_SIZE = 30;

void paintNoJokerMark(QPainter& painter) {
    paintFennecHead(painter, CARD_CENTRE + QPointF(0, 6), 0.32, Costume::JESTER);
    paintProhibitionSign(painter, CARD_CENTRE, 83, Qt::white);
}

void saveCard(const QString& name, const std::function<void(QPainter&)>& content) {
    savePicture(paintPicture(CARD.size().toSize(), [&](QPainter& painter) { paintCard(painter, content); }), name);
}

void makeDesign(const Design& design, int number) {
    // Only %1 is filled here; %2 stays for the picture number. Fronts count through the suits in
    // the order below, so the queen of hearts is 13 + 11 = 24, and 52 to 54 are the joker, its
    // ground and the no-joker mark.
    const QString front = QString("front/%1/%2").arg(number);
    int picture = 0;
    for (const Suit suit : {Suit::DIAMONDS, Suit::HEARTS, Suit::SPADES, Suit::CLUBS}) {
        for (int rank = ACE; rank <= KING; ++rank)
            saveCard(front.arg(picture++), faceOf(design, {suit, rank}));
    }
    saveCard(front.arg(picture++), design.joker);
    saveCard(front.arg(picture++), design.jokerGround);
    savePicture(paintPicture(CARD.size().toSize(), paintNoJokerMark), front.arg(picture));
    saveCard(QString("back/%1").arg(number), design.back);
}

} // namespace

QString rankLabel(int rank) {
    return QString("A 2 3 4 5 6 7 8 9 10 J Q K").split(' ').at(rank - ACE);
}

void paintIndex(QPainter& painter, Face face, Typeface typeface, const QColor& color) {
    painter.fillPath(lettering(rankLabel(face.rank), typeface, RANK_BOX), color);
    paintPip(painter, face.suit, PIP_BELOW, INDEX_PIP_SIZE, color);
    paintPip(painter, face.suit, PIP_BESIDE, INDEX_PIP_SIZE, color);
}

void paintJokerIndex(QPainter& painter) {
    painter.fillPath(star(RANK_BOX.center() + QPointF(0, 2), 21), VIOLET);
    paintSparkle(painter, PIP_BELOW, 14, GOLD);
    paintSparkle(painter, PIP_BESIDE, 14, GOLD);
}

void paintBothWays(QPainter& painter, const std::function<void()>& paint) {
    for (const bool turned : {false, true}) {
        // With the origin at the lower right corner and a half turn, a point (x, y) lands on (280
        // - x, 400 - y).
        const Placement placement(painter, turned ? CARD.bottomRight() : CARD.topLeft(), 1, turned ? 180 : 0);
        paint();
    }
}

void paintCard(QPainter& painter, const std::function<void(QPainter&)>& content) {
    constexpr double INSET = OUTLINE_WIDTH / 2;
    const QPainterPath shape = roundedRect(CARD.adjusted(INSET, INSET, -INSET, -INSET), CARD_RADIUS - INSET);
    painter.fillPath(shape, PAPER);
    {
        // Saves the state so that the clip ends with this block; otherwise it would cut off the
        // outer half of the outline stroked below.
        const Placement clipped(painter);
        painter.setClipPath(shape, Qt::IntersectClip);
        content(painter);
    }
    painter.strokePath(shape, QPen(OUTLINE, OUTLINE_WIDTH));
}

void placeCard(QPainter& painter, QPointF centre, double width, double degrees,
               const std::function<void(QPainter&)>& content) {
    const Placement placement(painter, centre, width / CARD.width(), degrees);
    painter.translate(-CARD_CENTRE);
    painter.fillPath(roundedRect(CARD.adjusted(-5, -1, 5, 9), CARD_RADIUS + 5), QColor(0, 0, 0, 48));
    paintCard(painter, content);
}

std::function<void(QPainter&)> faceOf(const Design& design, Face face) {
    // Copies the function pointer and the face, so the returned function does not depend on the
    // lifetime of either argument.
    return [paint = design.face, face](QPainter& painter) { paint(painter, face); };
}

void makeCards() {
    makeDesign(CLASSIC, 0);
    makeDesign(DUNES, 1);
}

} // namespace fennick::artwork
