#pragma once

// What differs between the kinds of play, as the game view sees it.
//
// A game runs: setActiveView(), initializeCardsDependingOnGameOptions() unless it is a restart,
// initializeGameEnvironment(), startGame(); then isMyTurn() and startIdleTime() before each move and
// changeActivePlayer() after each turn; and exitGame() at last.

#include "display/navigation/View.h"
#include "table/skins/TableViewpoint.h"

namespace fennick::table {

class GameBar;
class IGameView;

class IGameController : public TableViewpoint {
public:
    /// Null once the game has stopped, be it by exitGame() or because its view has gone. A controller outlives its
    /// view, so whatever arrives late (a reply, the end of a video) has to test this.
    [[nodiscard]] virtual IGameView* activeView() const = 0;
    virtual void setActiveView(std::weak_ptr<IGameView> view) = 0;

    virtual void initializeCardsDependingOnGameOptions(bool continueGame) = 0;
    /// Lays out new piles. A restart keeps the players.
    virtual void initializeGameEnvironment(bool restartGame) = 0;
    /// With its items wired.
    virtual std::shared_ptr<GameBar> newInstanceOfGameBar() = 0;

    /// Whether this game continues the saved one.
    [[nodiscard]] virtual bool continueTheGame() const = 0;
    virtual void setContinueTheGame(bool continues) = 0;
    /// Deals the stock piles or replays the saved game. The player set reports the outcome before this returns.
    virtual void startGame() = 0;

    /// The active player's seat in a game against the computer; 0 in any other.
    [[nodiscard]] virtual int activePlayerIndex() const = 0;
    /// Whether the table waits for the local player's cards.
    [[nodiscard]] virtual bool isMyTurn() const = 0;
    /// Asks for one move of a player who is not local.
    virtual void startIdleTime() = 0;
    /// A turn has ended.
    virtual void changeActivePlayer() = 0;

    /// The player wants to leave.
    virtual void abortGame() = 0;
    /// Returns whether it has dealt with the back key. If not, the game stops and its view is popped.
    virtual bool handleBackKey() = 0;
    /// Ends the game, early or by the rules. Does nothing once the game has stopped.
    virtual void exitGame(bool aborted) = 0;
    /// The app quits while the game runs. Returns whether that has ended the game, as it ends an online one for all its
    /// players; the view then stops it. A game on this device goes on as before, to the last moment.
    virtual bool endAtQuit() = 0;
    /// The app quits after the game has ended by the rules, before the screen that follows it is shown, which the quit
    /// never builds: what that screen would do at quit is done here.
    virtual void quitBeforeGameOver() = 0;
    [[nodiscard]] virtual bool aborted() const = 0;
    /// The screen that follows a game which has ended by the rules.
    [[nodiscard]] virtual display::ViewFactory gameOverClassType() const = 0;

    virtual void runAfterViewActivated() = 0;
    /// The view is going for good: after exitGame(), or without it by the back key.
    virtual void runAfterViewDeactivated() = 0;
};

/// What the undo needs of the controller of a game against the computer.
class IGameControllerVsNonHuman {
public:
    [[nodiscard]] virtual IGameView* activeView() const = 0;
    /// Offers an undo for watching a video.
    virtual void openEarnReward() = 0;
    virtual void openWarningUndoIsNotPossible() = 0;

protected:
    ~IGameControllerVsNonHuman() = default;
};

} // namespace fennick::table
