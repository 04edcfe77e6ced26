#pragma once

// The upload of the online score after a game, for the seat and the account that played it. A seat seen inactive in
// the session has booked (Bookings), so an attempt whose answer was lost is never sent again before the session's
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

    /// Begins a run, unless the account signed on is no longer the one that played the game.
    void resume();

    Task<> taskError;

private:
    [[nodiscard]] bool checksArrival() const override { return true; }
    void submitArrivalCheck() override;
    [[nodiscard]] bool arrived() const override;
    void onResponseError() override { taskError(); }

    std::shared_ptr<Session> session_;
    /// Of the game that it books.
    OwnSeat ownSeat_;
};

} // namespace fennick::online
