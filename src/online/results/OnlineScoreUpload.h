#pragma once

// The upload of the online score after a game. The server marks the player inactive when it books the score, and
// nothing else does so between the deal and the player's own reset, which waits for the booking. So a seat seen
// inactive in the session has booked, and an attempt whose answer was lost is never sent again before the session's
// states show the seat still active. Since a copy that arrived after the reset would mark the player inactive again
// and stop the next game, its attempts wait for their whole answer as long as a slow server needs.

#include "accounts/routes/AccountRequests.h"
#include "online/session/Session.h"

namespace fennick::online {

/// `taskComplete` once the score is known to have arrived; `taskError` for a refusal; `taskAbort` when the run ends not
/// knowing, and then the next run checks first, or when the account has changed.
class OnlineScoreUpload final : public accounts::ScoreUpdateRequest {
public:
    explicit OnlineScoreUpload(std::shared_ptr<Session> session = Session::instance());

    /// Begins another run, unless the account signed on is no longer the one whose game it books.
    void resume();

    Task<> taskError;

private:
    [[nodiscard]] bool checksArrival() const override { return true; }
    void submitArrivalCheck() override;
    [[nodiscard]] bool arrived() const override;
    void onResponseError() override { taskError(); }

    std::shared_ptr<Session> session_;
    /// The seat and the account of the game that it books.
    int seat_;
    std::uint64_t account_;
};

} // namespace fennick::online
