#pragma once

// One person, on seat 0, against the computer. The game is saved after each of the person's turns and on leaving, and
// moves can be taken back. A game that has ended is booked on the device before its saved game is emptied.

#include "table/controllers/GameControllerBase.h"

namespace fennick::table {

class GameBarVsNonHuman;
class UndoLastMove;
class UndoLastMoveManager;

class GameControllerVsNonHuman final : public GameControllerBase, public IGameControllerVsNonHuman {
public:
    [[nodiscard]] IGameView* activeView() const override { return GameControllerBase::activeView(); }
    [[nodiscard]] game::RanvelPlayer* playerInDragAndDropArea() const override;
    [[nodiscard]] bool faceUpHandCardsOf(const game::RanvelPlayer& player, bool turnEnds) const override;
    [[nodiscard]] int activePlayerIndex() const override;
    [[nodiscard]] bool isMyTurn() const override;
    [[nodiscard]] display::ViewFactory gameOverClassType() const override;

    void initializeCardsDependingOnGameOptions(bool continueGame) override;
    void startIdleTime() override;
    void changeActivePlayer() override;
    /// Asks no question, since the game can be continued.
    void abortGame() override { exitGame(true); }

    void openEarnReward() override;
    void openWarningUndoIsNotPossible() override;

private:
    void initialize() override;
    std::shared_ptr<game::RanvelPlayer> createPlayer(int order) override;
    std::shared_ptr<GameBar> createGameBar() override;
    [[nodiscard]] bool withLogging() const override { return true; }
    void deal() override;
    void onExit() override;

    void showAndPayUndo(GameBarVsNonHuman& bar);
    void enableInput();

    std::shared_ptr<UndoLastMoveManager> undoManager_;
    std::shared_ptr<UndoLastMove> undoAnimation_;
};

} // namespace fennick::table
