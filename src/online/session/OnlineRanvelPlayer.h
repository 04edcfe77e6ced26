#pragma once

// A player of an online session. A move made on this device counts only once the server has accepted it.

#include "game/players/RanvelPlayer.h"

namespace fennick::online {

class OnlineRanvelPlayer final : public game::RanvelPlayer {
public:
    /// The card has moved, and the game waits until a listener completes the activity.
    static constexpr EventType<game::PlayerEvent> MOVE_READY_TO_SEND{"moveReadyToSend"};

    explicit OnlineRanvelPlayer(std::uint32_t accountId) { userAccount.id = accountId; }

private:
    void completeAfterDiscarding(const game::Activity& activity) override {
        dispatchEvent(MOVE_READY_TO_SEND, {.activity = activity});
    }
};

} // namespace fennick::online
