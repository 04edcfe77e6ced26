#pragma once

// What the controllers, the undo and the dragging of cards can ask of the game view.

#include <memory>

namespace fennick::display {
class Callout;
}

namespace fennick::toolkit {
class ViewContainerBase;
}

namespace fennick::table {

class CardSkin;

class IGameView {
public:
    /// The frame, through which the pop-ups of a game open.
    [[nodiscard]] virtual toolkit::ViewContainerBase& viewContainerBase() const = 0;

    /// Starts the turn of the player who has just become active.
    virtual void changeActivePlayer() = 0;
    /// Stops the game, and leads through the advert to the first screen or to the result.
    virtual void prepareExit() = 0;

    /// Confirming the question aborts the game.
    virtual void openAbortOrContinueGame() = 0;
    /// Takes the question away unanswered, if it is open.
    virtual void closeAbortOrContinueGame() = 0;
    /// The question while it is open, else null. It closes with true when the game is to be abandoned.
    [[nodiscard]] virtual display::Callout* abortOrContinueGame() const = 0;

    // The input of the local player: the cards, and those items of the bar that belong to the player's own turn.
    virtual void enablePlayerSkin() = 0;
    virtual void disablePlayerSkin() = 0;
    virtual void enablePlayerSkinAndHideBusyIndicator() = 0;
    virtual void disablePlayerSkinAndHideBusyIndicator() = 0;
    /// Hides the table behind "Please wait...".
    virtual void showBusyIndicator() = 0;

    // For the move that has just been undone: the pile that its card had reached, and the one that it returns to.
    virtual std::shared_ptr<CardSkin> getSourceOfUndoLastMove() = 0;
    virtual std::shared_ptr<CardSkin> getTargetOfUndoLastMove() = 0;
    /// Redraws the table as the undo has left it.
    virtual void completeSourceOfUndoLastMove() = 0;

protected:
    ~IGameView() = default;
};

} // namespace fennick::table
