#pragma once

// Keeps one game in step with the other devices. Dealing, drawing and clearing happen alike everywhere, so only the
// chosen moves travel: the local player's take effect once the server has them, and the others' are tested against
// the rules before they are made.

#include "online/play/ActivityRequests.h"

namespace fennick::online {

class IOnlineGameController;

class ActivityTransfer final : public Object {
public:
    ActivityTransfer(IOnlineGameController& controller, std::shared_ptr<Session> session)
        : controller_(controller), session_(std::move(session)) {}

    /// Polls for one move of the active player.
    void startIdleTime();

private:
    void initialize() override;
    void startCreationOfActivity(const game::PlayerEvent& event);
    void applyReceivedMove(const game::Move& move);

    IOnlineGameController& controller_;
    std::shared_ptr<Session> session_;
    std::shared_ptr<ActivityGetRequest> getRequest_ = make<ActivityGetRequest>(session_);
};

} // namespace fennick::online
