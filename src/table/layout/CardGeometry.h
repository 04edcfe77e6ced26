#pragma once

// The size and the place of every pile, from the present card scale. Places are in the game layout's coordinates.

#include <QRectF>

namespace fennick::table {

class PlayerLayout;

/// Every gap on the table is a multiple of this.
[[nodiscard]] double unitPadding();
/// The unit of the horizontal gaps within a slot, which shrink with its cards.
[[nodiscard]] double horizontalPaddingAt(int slot);

struct CardDimensions {
    /// The top card of a discard pile and those that are fanned out under it.
    static constexpr int MAX_VISIBLE_HELP_CARDS = 4;

    [[nodiscard]] static QSizeF sequence();
    [[nodiscard]] static QSizeF talon();
    [[nodiscard]] static QSizeF reserveAt(int slot);
    [[nodiscard]] static QSizeF handCardAt(int slot);
    [[nodiscard]] static QSizeF helpDeckAt(int slot) { return handCardAt(slot); }
    /// The draw pile and the building piles together.
    [[nodiscard]] static QSizeF commonArea();

    /// The corner radius of a card of this height.
    [[nodiscard]] static double radiusInRelationTo(double height);

    /// How far a card of an overlapped hand lies from the first, in widths of a building pile.
    [[nodiscard]] static double overlappingFactorOf(int cardIndex);
    [[nodiscard]] static double horizontalDistanceHandCardAt(int slot, int cardIndex);
    [[nodiscard]] static double maxWidthHandCardsAt(int slot);

    /// The gap before each discard pile in portrait.
    [[nodiscard]] static double horizontalDistanceBetweenHelpDecksAt(const PlayerLayout& area);
    /// From a discard pile's top card to the last of its fan: to the left in portrait, upward in landscape.
    [[nodiscard]] static QPointF reachOfFanAt(const PlayerLayout& area);
};

struct CardPositions {
    [[nodiscard]] static QRectF reserve(const PlayerLayout& area);
    [[nodiscard]] static QRectF handCardAt(int cardIndex, const PlayerLayout& area);
    [[nodiscard]] static QRectF helpDeckAt(int deckIndex, const PlayerLayout& area);

    /// Both take the top left corner of the common area.
    [[nodiscard]] static QRectF talon(QPointF common);
    [[nodiscard]] static QRectF sequenceAt(int index, QPointF common);
};

} // namespace fennick::table
