// The pictures of the option badges and of the titles. Both are shown very small, so they are plainer than the cards.
#include "Cards.h"
#include "Pictures.h"

namespace fennick::artwork {
namespace {

// The option pictures share this height, and only their widths differ. Every painter below has to
// stay within it.
constexpr int HEIGHT = 128;
constexpr double EDGE = 3;
constexpr QColor RISING(0x1E, 0x8A, 0x34);

// The game writes its labels on these faces.
constexpr QRectF DECK_FACE(46, 24, 76, 100);
constexpr QRectF FIRST_PILE_FACE(6, 4, 76, 120);
// A face is 76 wide and starts at 6, so a step of 88 leaves 6 free on either side of each pile,
// and four piles fill 352 exactly.
constexpr int PILE_STEP = 88;
constexpr int PILES = 4;

void saveOption(const QString& name, int width, const std::function<void(QPainter&)>& paint) {
    savePicture(paintPicture({width, HEIGHT}, paint), "options/" + name);
}

void paintBlank(QPainter& painter, const QRectF& face, const QColor& fill = PAPER) {
    fillOutlined(painter, roundedRect(face, 9), fill, INK, EDGE);
}

void paintJokerCard(QPainter& painter, const QRectF& face) {
    paintBlank(painter, face, VIOLET);
    painter.fillPath(star(face.center() + QPointF(0, 2), face.width() * 0.45), GOLD);
}

// The first piles, as many as given, point up and the rest point down: 4 makes all rise, 2 makes
// half of them fall.
void paintPiles(QPainter& painter, int ascending) {
    for (int pile = 0; pile < PILES; ++pile) {
        const QRectF face = FIRST_PILE_FACE.translated(pile * PILE_STEP, 0);
        const bool up = pile < ascending;
        // y grows downwards. The three points of an arrow up lie at 62, 57 and 14, those of an
        // arrow down at 80, 82 and 118, so each keeps to its own half of the face, whose middle is
        // at 64.
        const QPointF tail(face.center().x(), up ? 68 : 74);
        const QPointF tip(face.center().x(), up ? 14 : 118);
        paintBlank(painter, face);
        paintArrow(painter, tail + QPointF(0, up ? -6 : 6), (tail + tip) / 2 + QPointF(0, up ? 16 : -14), tip,
                   up ? RISING : CRIMSON, 14);
    }
}

void paintDeck(QPainter& painter) {
    // Painted from the back: the rearmost card is shifted by (-40, -20) to (6, 4), and the last
    // one lands on DECK_FACE itself, uncovered.
    for (int depth = 4; depth >= 0; --depth)
        paintBlank(painter, DECK_FACE.translated(-10 * depth, -5 * depth));
}

void paintJokerOnJoker(QPainter& painter, bool allowed) {
    // The mark overlaps the front card. With its radius of 33 it reaches x = 149 and y = 121,
    // which the picture's 154 by 128 still holds.
    constexpr QPointF MARK(116, 88);
    paintJokerCard(painter, {4, 4, 68, 96});
    paintJokerCard(painter, {36, 28, 68, 96});
    fillOutlined(painter, circle(MARK, 33), allowed ? RISING : CRIMSON, PAPER, EDGE);
    // Moves the origin to the centre of the mark, so the tick and the cross below are given
    // relative to it.
    const Placement onMark(painter, MARK);
    painter.setPen(roundPen(PAPER, 9));
    if (allowed)
        painter.drawPolyline(QPolygonF({{-16, 1}, {-5, 13}, {16, -12}}));
    else
        painter.drawLines(QList<QLineF>{{-13, -13, 13, 13}, {-13, 13, 13, -13}});
}

void paintJokers(QPainter& painter) {
    // Each card covers part of the one before; the last starts at 88 and ends at 160, within the
    // width of 164.
    for (int card = 0; card < 3; ++card)
        paintJokerCard(painter, {4.0 + 42 * card, 10, 72, 108});
}

void paintKings(QPainter& painter) {
    double x = 4;
    for (const Suit suit : {Suit::DIAMONDS, Suit::CLUBS, Suit::HEARTS, Suit::SPADES}) {
        const QColor color = classicColorOf(suit);
        // Cards overlap by 20, so label and pip keep to the 52 that remain in view. The spades
        // come last and are cut to 60: they end at 220, while 72 would run past the picture's 224.
        paintBlank(painter, {x, 10, suit == Suit::SPADES ? 60.0 : 72.0, 108});
        painter.fillPath(lettering(rankLabel(KING), Typeface::SANS, {x + 7, 22, 38, 40}), color);
        paintPip(painter, suit, {x + 25, 90}, 36, color);
        x += 52;
    }
}

void paintSequence(QPainter& painter, int highestRank) {
    // The ace stands on the left and the given rank on the right; the three dots fill the gap from
    // 80 to 144 evenly about its middle, 112.
    for (const auto& [x, rank] : {std::pair(4.0, ACE), std::pair(144.0, highestRank)}) {
        paintBlank(painter, {x, 10, 76, 108});
        painter.fillPath(lettering(rankLabel(rank), Typeface::SANS, {x + 10, 37, 56, 54}), INK);
    }
    for (const double x : {96, 112, 128})
        painter.fillPath(circle({x, 64}, 5.5), INK);
}

} // namespace

// The widths have to match what the painters above use, because the picture is made in the given
// size whatever is painted.
void makeOptionPictures() {
    saveOption("ascending_sequences", PILES * PILE_STEP, [](QPainter& p) { paintPiles(p, PILES); });
    saveOption("ascending_and_descending_sequences", PILES * PILE_STEP, [](QPainter& p) { paintPiles(p, PILES / 2); });
    saveOption("card_deck", 128, paintDeck);
    saveOption("joker_allowed", 154, [](QPainter& p) { paintJokerOnJoker(p, true); });
    saveOption("joker_forbidden", 154, [](QPainter& p) { paintJokerOnJoker(p, false); });
    saveOption("three_jokers", 164, paintJokers);
    saveOption("four_kings", 224, paintKings);
    saveOption("sequence_12", 224, [](QPainter& p) { paintSequence(p, QUEEN); });
    saveOption("sequence_13", 224, [](QPainter& p) { paintSequence(p, KING); });
}

void makeTitleBadges() {
    constexpr int SIDE = 512;
    constexpr int GRADES = 5;
    for (int grade = 1; grade <= GRADES; ++grade) {
        const auto paint = [grade](QPainter& painter) {
            // The drawing is laid out around the origin, which is therefore moved to the middle of
            // the picture.
            painter.translate(SIDE / 2, SIDE / 2);
            // One drawing serves all grades, and only this pair differs: for the third badge it is
            // "grade1" with "grade3".
            paintDrawing(painter, "title-badge", {{"grade1", QString("grade%1").arg(grade)}});
        };
        // The 0 is a fixed part of the name, which gives badge01 to badge05; a tenth grade would
        // become badge010.
        savePicture(paintPicture({SIDE, SIDE}, paint), QString("badges/badge0%1").arg(grade));
    }
}

} // namespace fennick::artwork
