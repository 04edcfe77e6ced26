#pragma once

// Takes the human's last move back, for a token of the account's undo stock or, without one, for watching a video.
// The input is off from the press of Undo until the undo has been shown or given up.

#include "platform/core/Task.h"

namespace fennick::table {

class IGameControllerVsNonHuman;

class UndoLastMoveManager final : public Object {
public:
    /// The controller owns the manager.
    explicit UndoLastMoveManager(IGameControllerVsNonHuman& controller) : controller_(controller) {}

    /// Whether there is a move to take back, and a way to pay for it.
    [[nodiscard]] static bool undoingDuringTheGameIsPossible();
    /// Runs the task at once, unless the stock is empty and a video has to be loaded first.
    static void possiblyLoadRewardedVideoAdBeforeTheGameStarts(const Task<>& task);

    /// The task of the Undo item.
    void prepareAndExecute();
    /// For a player who has agreed to watch a video.
    void showOrIgnoreVideoAd();

    /// Runs when the model has taken the move back.
    Task<> taskAfterExecution;

private:
    void onVideoClosed();
    /// Keeps the view busy until the next video is at hand or has failed to load.
    void loadNextVideo(const Task<>& next);
    void execute();
    void resumeWithoutUndo();

    IGameControllerVsNonHuman& controller_;
    bool rewardReceived_ = false;
};

} // namespace fennick::table
