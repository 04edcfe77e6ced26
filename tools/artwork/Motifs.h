// The colours and figures that recur on cards, covers and badges.
#pragma once

#include "Canvas.h"

namespace fennick::artwork {

constexpr QColor INK(0x26, 0x20, 0x38);
constexpr QColor PAPER(0xFF, 0xFE, 0xFA);
constexpr QColor CREAM(0xFF, 0xF3, 0xDC);
constexpr QColor GOLD(0xF4, 0xB9, 0x34);
constexpr QColor CRIMSON(0xCE, 0x1B, 0x28);
constexpr QColor VIOLET(0x6B, 0x3F, 0xA0);

enum class Suit { DIAMONDS, HEARTS, SPADES, CLUBS };
enum class Costume { PLAIN, JESTER, JACK, QUEEN, KING };

QString nameOf(Suit suit);
void paintPip(QPainter& painter, Suit suit, QPointF centre, double size, const QColor& color, double degrees = 0);

/// The mascot's head and collar; at scale 1 its ears span 340 pixels and reach 180 above the point between its brows.
void paintFennecHead(QPainter& painter, QPointF brows, double scale, Costume costume, const QColor& robe = CRIMSON);
/// The whole mascot, sitting; at scale 1 its paws lie 274 pixels below its brows.
void paintFennec(QPainter& painter, QPointF brows, double scale, Costume costume);

void paintSparkle(QPainter& painter, QPointF centre, double radius, const QColor& color);
void paintProhibitionSign(QPainter& painter, QPointF centre, double radius, const QColor& color);
void paintArrow(QPainter& painter, QPointF from, QPointF via, QPointF to, const QColor& color, double width);

} // namespace fennick::artwork
