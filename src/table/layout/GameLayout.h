#pragma once

// All that lies under the cards. It chooses the card scale for its own size, and places the players' areas and the
// frames of the common piles in the room that the game bar leaves. The game skin draws the cards over it.

#include "table/layout/PlayerLayout.h"

namespace fennick::table {

/// The frames of the piles that belong to no player.
struct CommonLayout {
    std::shared_ptr<DeckLayout> talon;
    std::vector<std::shared_ptr<SequenceLayout>> sequences;
};

class GameLayout final : public display::Group {
public:
    /// The game bar stands at the left edge in landscape, and at the top edge in portrait.
    [[nodiscard]] static double leftOffset();
    [[nodiscard]] static double topOffset();

    // The gaps around and between the areas, in paddings.
    [[nodiscard]] static int numHorizontalPaddings();
    [[nodiscard]] static int numVerticalPaddings();

    /// Builds the table of the running game, for the layout's present size. Call it once.
    void create();
    /// Places everything anew, for the layout's present size and the stage's orientation.
    void resize();

    /// Brings a building pile's frame above the other three, so that they do not cover its glow.
    void setSequenceToTopmost(int index);

    [[nodiscard]] const CommonLayout& commonLayout() const { return commonLayout_; }
    /// By slot.
    [[nodiscard]] const std::vector<std::shared_ptr<PlayerLayout>>& playerLayouts() const { return playerLayouts_; }

private:
    [[nodiscard]] QRectF effectiveArea() const;

    CommonLayout commonLayout_;
    std::vector<std::shared_ptr<PlayerLayout>> playerLayouts_;
};

} // namespace fennick::table
