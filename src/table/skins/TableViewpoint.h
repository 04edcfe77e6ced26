#pragma once

// From whose side the table is seen. The controller of each game mode has its own answer.

namespace fennick::game {
class RanvelPlayer;
}

namespace fennick::table {

class TableViewpoint {
public:
    virtual ~TableViewpoint() = default;

    /// The player at the foot of the table, whose cards can be dragged. Null while that is not settled.
    [[nodiscard]] virtual game::RanvelPlayer* playerInDragAndDropArea() const = 0;
    /// `turnEnds` tells that a card of this hand is going to a discard pile.
    [[nodiscard]] virtual bool faceUpHandCardsOf(const game::RanvelPlayer& player, bool turnEnds) const = 0;
};

} // namespace fennick::table
