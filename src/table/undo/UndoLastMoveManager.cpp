/*
 * Decides how an undo is paid for, and then asks the game log to take the move back. Tokens lead
 * to execute(), directly or after a video has been loaded; an empty stock leads to the offer of a
 * reward, and from there through showOrIgnoreVideoAd() to onVideoClosed(). Loading can outlast the
 * view, so the later steps fetch it again and do nothing if it is null.
 */
#include "table/undo/UndoLastMoveManager.h"

#include "accounts/Authentication.h"
#include "foundation/SystemCapabilities.h"
#include "game/log/GameLogging.h"
#include "table/controllers/IGameController.h"
#include "table/controllers/IGameView.h"
#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::table {

using foundation::SystemCapabilities;
using toolkit::VideoAdHandler;

namespace {

const accounts::UndoLastMoveSet& stock() {
    return accounts::Authentication::userAccount().undoLastMoveSet;
}

// With ads ignored the task runs before this returns; otherwise preload() takes charge of it.
void loadRewardedVideoAd(const Task<>& task) {
    if (VideoAdHandler& video = VideoAdHandler::instance(); video.ignoreAds())
        task();
    else
        video.preload(task);
}

} // namespace

bool UndoLastMoveManager::undoingDuringTheGameIsPossible() {
    return game::GameLogging::instance().undoingIsPossible() &&
           (!stock().empty() || VideoAdHandler::instance().cachedAd() || SystemCapabilities::windowsOS());
}

void UndoLastMoveManager::possiblyLoadRewardedVideoAdBeforeTheGameStarts(const Task<>& task) {
    if (stock().empty())
        loadRewardedVideoAd(task);
    else
        task();
}

// With 0 tokens the reward is offered, with 1 the next video is loaded before the undo, and with 2
// or more the undo runs at once. An infinite stock has no last token to prepare for.
void UndoLastMoveManager::prepareAndExecute() {
    // A video takes a moment to appear. A card played meanwhile would let the undo strike in the computer's turn.
    controller_.activeView()->disablePlayerSkin();
    if (stock().empty())
        controller_.openEarnReward();
    else if (stock().numItems() == 1 && !accounts::UndoLastMoveSet::infinite())
        loadNextVideo({this, &UndoLastMoveManager::execute});
    else
        execute();
}

void UndoLastMoveManager::showOrIgnoreVideoAd() {
    // A development machine has no videos, and is given the reward.
    rewardReceived_ = SystemCapabilities::windowsOS();
    if (rewardReceived_)
        return onVideoClosed();

    VideoAdHandler& video = VideoAdHandler::instance();
    video.taskRewarded = {this, [this] { rewardReceived_ = true; }};
    video.taskCompletion = {this, &UndoLastMoveManager::onVideoClosed};
    video.taskAbortion = {this, [this] { loadNextVideo({this, &UndoLastMoveManager::resumeWithoutUndo}); }};
    video.showOrIgnoreAd();
}

// The reward must have been noted before this runs. Taking the flag and clearing it in one step
// keeps a reward from paying for a second undo.
void UndoLastMoveManager::onVideoClosed() {
    const bool rewarded = std::exchange(rewardReceived_, false);
    loadNextVideo({this, rewarded ? &UndoLastMoveManager::execute : &UndoLastMoveManager::resumeWithoutUndo});
}

// Without an active view the next step is dropped, not postponed.
void UndoLastMoveManager::loadNextVideo(const Task<>& next) {
    if (IGameView* view = controller_.activeView()) {
        view->showBusyIndicator();
        loadRewardedVideoAd(next);
    }
}

void UndoLastMoveManager::execute() {
    IGameView* view = controller_.activeView();
    if (!view)
        return;
    view->disablePlayerSkinAndHideBusyIndicator();
    if (game::GameLogging::instance().undoLastActivity())
        taskAfterExecution();
    else
        controller_.openWarningUndoIsNotPossible();
}

void UndoLastMoveManager::resumeWithoutUndo() {
    if (IGameView* view = controller_.activeView())
        view->enablePlayerSkinAndHideBusyIndicator();
}

} // namespace fennick::table
