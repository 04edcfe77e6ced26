#pragma once

// Moves the game on. The model stops at each card that is drawn or played; this shows the card on the table, and asks
// for the next one when it has arrived. So the animations set the computer's pace, and one runs at a time.

#include "game/Activity.h"
#include "game/players/PlayerSet.h"

namespace fennick::table {

class ClearingSequence;
class DiscardCard;
class DrawCard;
class GameTable;
class IGameController;

class TurnLoop final : public Object {
public:
    /// The table must be built.
    TurnLoop(std::shared_ptr<IGameController> controller, std::shared_ptr<GameTable> table)
        : controller_(std::move(controller)), table_(std::move(table)) {}

    /// Chooses the starter, and deals the hands from the next seat on.
    void startNewGame();
    void resumeRestoredGame();
    /// For the player who has just become active.
    void beginTurn();
    /// Stops whatever is moving, and lets nothing follow from it.
    void stop();

private:
    void initialize() override;

    void dealToSeatAfter(const game::RanvelPlayer& player);
    void refillHand(game::RanvelPlayer& player);
    void onHandComplete(const game::PlayerEvent& event);
    void awaitMove();

    void onCardReadyToMove(const game::PlayerEvent& event);
    void showDraw();
    void showMove();
    void showPileWithoutMovedCard();
    void onMoveShown();
    void flashBuildingPile();
    void clearBuildingPileIfComplete();
    void completeMove();
    void goOn(game::NextStep step);

    std::shared_ptr<IGameController> controller_;
    std::shared_ptr<GameTable> table_;
    std::shared_ptr<DrawCard> drawCard_;
    std::shared_ptr<DiscardCard> discardCard_;
    std::shared_ptr<ClearingSequence> clearing_;
    /// What is being shown.
    game::Activity activity_;
};

} // namespace fennick::table
