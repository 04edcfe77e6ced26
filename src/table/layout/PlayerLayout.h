#pragma once

// The area of one slot, with its background and its name plate. Slot 0 is at the foot of the table; which seat a slot
// shows is up to the game skin.

#include "table/layout/DeckLayout.h"
#include "table/looks/PlayerLook.h"

namespace fennick::display {
class Rect;
}

namespace fennick::game {
class Player;
}

namespace fennick::table {

class PlayerLabel;

class PlayerLayout final : public display::Group {
public:
    /// Starts with the look of the seat that has the slot's number.
    explicit PlayerLayout(int slot);

    // The gaps within an area, in paddings.
    [[nodiscard]] static int numHorizontalPaddings();
    [[nodiscard]] static int numVerticalPaddings();
    /// Those between the cards of a hand that is spread out.
    [[nodiscard]] static int numAdditionalHorizontalPaddingsAt(int slot);

    /// The size of a slot's area at the present card scale.
    [[nodiscard]] static QSizeF determineSizeAt(int slot);
    /// Takes that size at this place, and brings the piles' frames along.
    void placeAt(QPointF position);

    /// The slot.
    [[nodiscard]] int index() const { return index_; }

    [[nodiscard]] const PlayerLook& playerLook() const { return playerLook_; }
    void setPlayerLook(const PlayerLook& look);

    /// Whether it is the turn of the player in this area.
    [[nodiscard]] bool active() const { return active_; }
    void activate() { showState(true); }
    void deactivate() { showState(false); }

    /// Shows the hourglass in place of the seat's pictogram.
    void setSymbolDependingOnBusyness(bool busy);
    /// Writes the player's place in the order of turns and its name on the plate, which then looks idle.
    void updateLabelOf(const game::Player& player);

    [[nodiscard]] PlayerLabel& playerLabel() const { return *playerLabel_; }
    /// The frames are not the area's children: the game layout holds them.
    [[nodiscard]] const std::shared_ptr<DeckLayout>& reserve() const { return reserve_; }
    [[nodiscard]] const std::vector<std::shared_ptr<DeckLayout>>& helpDecks() const { return helpDecks_; }

private:
    void initialize() override;
    void showState(bool active);
    void fitBackgroundAndLabel();

    int index_;
    PlayerLook playerLook_;
    bool active_ = false;
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<PlayerLabel> playerLabel_;
    std::shared_ptr<DeckLayout> reserve_;
    std::vector<std::shared_ptr<DeckLayout>> helpDecks_;
};

} // namespace fennick::table
