// The manual's pictures. They hold no words, so that one set serves every language, and use the large-index cards,
// whose ranks can still be read on a phone.
#include "Cards.h"
#include "Pictures.h"

#include <array>

namespace fennick::artwork {
namespace {

constexpr QRectF PAGE(0, 0, 820, 528);
constexpr QColor FELT(0xE3, 0xEE, 0xDF);

// The colour key of the manual's style sheet.
constexpr QColor DRAW_PILE(0x1E, 0x6F, 0xD9);
constexpr QColor BUILDING_PILES(0x8E, 0x3F, 0xBF);
constexpr QColor STOCK_PILE(0x2E, 0x9E, 0x44);
constexpr QColor HAND_CARDS(0xD9, 0x30, 0x2C);
constexpr QColor DISCARD_PILES(0xF2, 0x8C, 0x1B);

constexpr int PILES = 4;

/// Piles are listed from the bottom card up.
struct Seat {
    // Only the top card is kept, since paintStack draws the cards beneath it as backs.
    Face stockTop;
    QList<Face> hand;
    std::array<QList<Face>, PILES> discards;
};

using BuildingPiles = std::array<QList<Face>, PILES>;

/// Where a row of the table lies: a single pile at the left, four piles in the middle and the hand at the right.
struct Row {
    // The middle of the row's cards, not their upper edge; the points returned below are card
    // centres too.
    double y;
    double cardWidth;

    [[nodiscard]] QPointF single() const { return {84, y}; }
    [[nodiscard]] QPointF pile(int index) const { return {210 + 102.0 * index, y}; }
    [[nodiscard]] QPointF handCard(qsizetype index) const { return {648 + 26.0 * double(index), y}; }
    [[nodiscard]] QRectF box(QPointF centre) const {
        const QSizeF size = CARD.size() * cardWidth / CARD.width();
        return {centre - QPointF(size.width(), size.height()) / 2, size};
    }
};

constexpr int FULL_HAND = 5;
constexpr Row LAYOUT_TOP{96, 84};
constexpr Row LAYOUT_MIDDLE{264, 84};
constexpr Row LAYOUT_BOTTOM{432, 84};
constexpr Row COMMON{124, 92};
constexpr Row PLAYER{400, 92};

void savePage(int number, const std::function<void(QPainter&)>& paint) {
    const auto paintPage = [&](QPainter& painter) {
        painter.fillRect(PAGE, FELT);
        paint(painter);
    };
    savePicture(paintPicture(PAGE.size().toSize(), paintPage), QString("manual/image%1").arg(number));
}

void paintZone(QPainter& painter, const Row& row, QPointF first, QPointF last, const QColor& color) {
    const QRectF zone = row.box(first).united(row.box(last)).adjusted(-8, -12, 8, 12);
    fillOutlined(painter, roundedRect(zone, 12), mix(PAPER, color, 0.3), color, 4);
}

void paintPile(QPainter& painter, const Row& row, QPointF place, const QList<Face>& cards) {
    // An empty pile shows a dashed place. The check also keeps last() from being called on an
    // empty list, which has no last card.
    if (cards.isEmpty())
        painter.strokePath(roundedRect(row.box(place).adjusted(2, 2, -2, -2), 8), QPen(PAPER, 3, Qt::DashLine));
    else
        placeCard(painter, place, row.cardWidth, 0, faceOf(DUNES, cards.last()));
}

void paintStack(QPainter& painter, const Row& row, const QColor& zone, const std::function<void(QPainter&)>& top) {
    // Reaches 9 units further left because the deepest of the three backs is shifted by 3 * 3. The
    // backs are painted from the deepest up, so that each covers the one below it.
    paintZone(painter, row, row.single() - QPointF(9, 0), row.single(), zone);
    for (int depth = 3; depth > 0; --depth)
        placeCard(painter, row.single() - QPointF(3 * depth, 0), row.cardWidth, 0, DUNES.back);
    placeCard(painter, row.single(), row.cardWidth, 0, top);
}

void paintPiles(QPainter& painter, const Row& row, const QColor& zone, const std::array<QList<Face>, PILES>& piles) {
    paintZone(painter, row, row.pile(0), row.pile(PILES - 1), zone);
    for (int i = 0; i < PILES; ++i)
        paintPile(painter, row, row.pile(i), piles.at(static_cast<size_t>(i)));
}

void paintCommonRow(QPainter& painter, const Row& row, const BuildingPiles& piles) {
    paintStack(painter, row, DRAW_PILE, DUNES.back);
    paintPiles(painter, row, BUILDING_PILES, piles);
}

void paintSeat(QPainter& painter, const Row& row, const Seat& seat, bool handHidden = false) {
    paintStack(painter, row, STOCK_PILE, faceOf(DUNES, seat.stockTop));
    paintPiles(painter, row, DISCARD_PILES, seat.discards);
    // Sized for a full hand, not for the cards held, so the zone keeps its width while the hand
    // shrinks from picture to picture.
    paintZone(painter, row, row.handCard(0), row.handCard(FULL_HAND - 1), HAND_CARDS);
    // Neighbours lie 26 units apart but are much wider, so a later card leaves only the left strip
    // of the earlier one visible, where its index is.
    for (qsizetype i = 0; i < seat.hand.size(); ++i)
        placeCard(painter, row.handCard(i), row.cardWidth, 0, handHidden ? DUNES.back : faceOf(DUNES, seat.hand[i]));
}

/// The letter by which the manual calls a player, with a pointer to that player's cards.
void paintPlayerTag(QPainter& painter, const QString& letter, double y, double pointerDegrees) {
    const Placement atTag(painter, {PLAYER.handCard(FULL_HAND / 2).x(), y});
    painter.fillPath(circle({}, 27), INK);
    painter.fillPath(lettering(letter, Typeface::SANS, {-16, -15, 32, 29}), PAPER);
    // Turning only after the letter is painted keeps it upright while the pointer swings round the
    // disc: 0 points up, 180 down. With an inner ratio of 0.5 a star of three points is a plain
    // triangle.
    painter.rotate(pointerDegrees);
    painter.fillPath(star({0, -28}, 14, 3, 0.5), INK);
}

void paintRankOrder(QPainter& painter) {
    constexpr int PER_ROW = 6;
    constexpr double WIDTH = 104;
    for (int rank = ACE; rank <= QUEEN; ++rank) {
        const int row = (rank - ACE) / PER_ROW;
        // Integer division and remainder give row and column: rank 8 falls in row 1, column 1,
        // counted from 0, and so at (215, 264).
        const QPointF centre(85 + 130 * ((rank - ACE) % PER_ROW), 94 + 170 * row);
        placeCard(painter, centre, WIDTH, 0, faceOf(DUNES, {static_cast<Suit>(rank % 4), rank}));
        if (rank < QUEEN) {
            const Placement pointer(painter, centre + QPointF(64, 0), 1, 90);
            painter.fillPath(star({}, 10, 3, 0.5), BUILDING_PILES);
        }
    }
    // The cards that may stand for any rank.
    fillOutlined(painter, roundedRect({280, 362, 260, 150}, 14), mix(PAPER, GOLD, 0.4), GOLD, 4);
    placeCard(painter, {354, 437}, 92, 0, faceOf(DUNES, {Suit::HEARTS, KING}));
    placeCard(painter, {466, 437}, 92, 0, DUNES.joker);
}

/// Shows the table before a move, with the card that moves marked and an arrow to where it goes.
void saveMove(int number, const BuildingPiles& piles, const Seat& seat, QPointF from, QPointF to) {
    savePage(number, [&](QPainter& painter) {
        paintCommonRow(painter, COMMON, piles);
        paintSeat(painter, PLAYER, seat);
        painter.strokePath(roundedRect(PLAYER.box(from), 9), QPen(INK, 5));
        // Both points take y from a Row unchanged, so an exact comparison tells a discard within
        // the player's row from a move up to the common row.
        const bool sameRow = to.y() == from.y();
        const QPointF start = from - QPointF(0, 72);
        const QPointF end = to + QPointF(0, sameRow ? -44 : 52);
        // A move within the player's row starts at y 328, is bent by a point at 180 and ends at
        // 356. A move to the common row is bent by a point at 280, straight below its target, and
        // ends at 176.
        const QPointF via = sameRow ? QPointF((start.x() + end.x()) / 2, 180) : QPointF(end.x(), 280);
        paintArrow(painter, start, via, end, INK, 12);
    });
}

} // namespace

void makeManualPictures() {
    using enum Suit;
    savePage(1, paintRankOrder);

    Seat seat{{HEARTS, 2}, {{CLUBS, 7}, {DIAMONDS, JACK}, {HEARTS, 9}, {SPADES, 3}, {CLUBS, ACE}}, {}};
    BuildingPiles piles;
    savePage(2, [&](QPainter& painter) {
        paintSeat(painter, LAYOUT_TOP, {{SPADES, 8}, seat.hand, {}}, true);
        paintCommonRow(painter, LAYOUT_MIDDLE, piles);
        paintSeat(painter, LAYOUT_BOTTOM, seat);
        paintPlayerTag(painter, "A", 224, 0);
        paintPlayerTag(painter, "B", 304, 180);
    });

    // One turn, move by move.
    const auto lastHandCard = [&] { return PLAYER.handCard(seat.hand.size() - 1); };
    seat.discards = {{{{DIAMONDS, 4}}, {{SPADES, QUEEN}}, {}, {}}};
    piles[0] = {{DIAMONDS, 5}};
    // Each picture shows the table before its move, so the matching change to the piles must
    // follow the call. Building pile 1 grows from empty: ace from the hand, 2 from the stock, 3
    // from the hand, 4 from a discard pile. The last move discards the 9.
    saveMove(3, piles, seat, lastHandCard(), COMMON.pile(1));
    piles[1] << seat.hand.takeLast();
    saveMove(4, piles, seat, PLAYER.single(), COMMON.pile(1));
    // Moves the 2 to the pile and turns up the 10 of clubs as the next stock card in one step.
    piles[1] << std::exchange(seat.stockTop, {CLUBS, 10});
    // lastHandCard is computed anew at each call, because the hand shrinks: the last of five cards
    // is at x 752, of four at 726, of three at 700.
    saveMove(5, piles, seat, lastHandCard(), COMMON.pile(1));
    piles[1] << seat.hand.takeLast();
    saveMove(6, piles, seat, PLAYER.pile(0), COMMON.pile(1));
    // Empties the discard pile, so the next picture shows its dashed place.
    piles[1] << seat.discards[0].takeLast();
    saveMove(7, piles, seat, lastHandCard(), PLAYER.pile(2));
}

} // namespace fennick::artwork
