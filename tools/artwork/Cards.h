// The playing cards: what the two designs share, and the designs themselves.
#pragma once

#include "Motifs.h"

namespace fennick::artwork {

constexpr QRectF CARD(0, 0, 280, 400);
constexpr QPointF CARD_CENTRE = CARD.center();
constexpr double CARD_RADIUS = 28;

constexpr int ACE = 1;
constexpr int JACK = 11;
constexpr int QUEEN = 12;
constexpr int KING = 13;

struct Face {
    Suit suit;
    int rank;
};

/// The painters of a design. Each paints on blank paper in card coordinates.
struct Design {
    void (*face)(QPainter&, Face);
    void (*joker)(QPainter&);
    /// Must stay light and blank in the middle, where the game writes the rank that a joker stands for.
    void (*jokerGround)(QPainter&);
    void (*back)(QPainter&);
};

/// Pips and double-headed court figures.
extern const Design CLASSIC;
/// Four colours and one large rank over a desert, with the mascot as the court.
extern const Design DUNES;

QColor classicColorOf(Suit suit);
QString rankLabel(int rank);
/// The rank with a pip below and beside it, so that a fan in either direction shows both.
void paintIndex(QPainter& painter, Face face, Typeface typeface, const QColor& color);
void paintJokerIndex(QPainter& painter);
/// Paints once upright and once turned about the card's centre.
void paintBothWays(QPainter& painter, const std::function<void()>& paint);

/// Paints paper, the content cut to the card's shape, and the outline.
void paintCard(QPainter& painter, const std::function<void(QPainter&)>& content);
/// A card as part of a larger picture, with a shadow.
void placeCard(QPainter& painter, QPointF centre, double width, double degrees,
               const std::function<void(QPainter&)>& content);
std::function<void(QPainter&)> faceOf(const Design& design, Face face);

void makeCards();

} // namespace fennick::artwork
