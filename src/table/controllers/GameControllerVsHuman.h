#pragma once

// Two to four people pass one device. The table turns to whoever moves, and the game is never saved.

#include "table/controllers/GameControllerBase.h"

namespace fennick::table {

class NextPlayer;

class GameControllerVsHuman final : public GameControllerBase {
public:
    [[nodiscard]] game::RanvelPlayer* playerInDragAndDropArea() const override;
    [[nodiscard]] bool faceUpHandCardsOf(const game::RanvelPlayer& player, bool turnEnds) const override;
    [[nodiscard]] bool isMyTurn() const override { return true; }
    [[nodiscard]] display::ViewFactory gameOverClassType() const override;

    void initializeCardsDependingOnGameOptions(bool continueGame) override;
    /// Names the next player first, so that the device changes hands before the cards are shown.
    void changeActivePlayer() override;

private:
    void initialize() override;
    std::shared_ptr<game::RanvelPlayer> createPlayer(int order) override;

    std::shared_ptr<NextPlayer> nextPlayerCallout_;
};

} // namespace fennick::table
