#pragma once

// The one scale of all cards on the table: the largest at which the piles of all players fit.

#include <QSizeF>

namespace fennick::table {

struct CardScaleFactor {
    /// A stock pile is larger than the other cards of its slot.
    static constexpr double UPSIZE_FACTOR = 1.25;
    /// The draw pile is smaller, and so are the opponents' cards on a crowded table.
    static constexpr double DOWNSIZE_FACTOR = 1 / UPSIZE_FACTOR;
    static constexpr double NEUTRAL_ELEMENT = 1;

    /// Fits the running game, in the stage's orientation, into the area that the game bar leaves.
    static void determine(QSizeF effectiveSize);
    /// From a card's picture to a building pile on the screen.
    [[nodiscard]] static double value();

    /// The further factor of the cards in a slot.
    [[nodiscard]] static double getAt(int slot) { return neutralAt(slot) ? NEUTRAL_ELEMENT : DOWNSIZE_FACTOR; }
    [[nodiscard]] static bool neutralAt(int slot);
};

} // namespace fennick::table
