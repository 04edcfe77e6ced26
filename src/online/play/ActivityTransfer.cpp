/*
 * Sends each move that is ready in a request of its own and completes it on the reply, while one
 * polling request, started again when idle time begins, fetches the others' moves for the active
 * player.
 */
#include "online/play/ActivityTransfer.h"

#include "online/play/IOnlineGameController.h"
#include "online/session/OnlineRanvelPlayer.h"

namespace fennick::online {

using game::Activity;
using Problem = toolkit::ServerConnectionProblem;

void ActivityTransfer::initialize() {
    getRequest_->taskMoveReceived = {this, &ActivityTransfer::applyReceivedMove};
    controller_.watch(getRequest_, Problem::ACTIVITY_RECEIVING);
    for (const auto& player : session_->playerSet().players()) {
        player->addEventListener(OnlineRanvelPlayer::MOVE_READY_TO_SEND, this,
                                 &ActivityTransfer::startCreationOfActivity);
    }
}

void ActivityTransfer::startIdleTime() {
    if (!getRequest_->inFlight())
        getRequest_->start();
}

void ActivityTransfer::startCreationOfActivity(const game::PlayerEvent& event) {
    const auto request = make<ActivityCreateRequest>(session_, event.activity.move());
    request->taskComplete = {this, [activity = event.activity] { Activity::completeAndLogIfNecessary(activity); }};
    // Watching sets the request's failure tasks, so it has to come before the start.
    controller_.watch(request, Problem::ACTIVITY_CREATION);
    request->start();
}

void ActivityTransfer::applyReceivedMove(const game::Move& move) {
    game::RanvelPlayer& player = *game::PlayerSet::instance().activePlayer();
    // The numbers may name anything, so they are tested before playing. The abort makes the
    // controller let go of this transfer: use no member after it.
    if (player.canPlay(move))
        Activity::completeAndLogIfNecessary(player.playSilently(move));
    else
        controller_.openGameHasBeenAbortedPopup();
}

} // namespace fennick::online
