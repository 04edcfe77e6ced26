#pragma once

// The upload of the online score after a game, for the seat and the account that played it. An attempt whose answer
// was lost is sent again only after the session record shows that the server does not count the games that it sends,
// and no games played elsewhere (OwnUpload); the seat's state cannot tell, since a copy of an earlier score that the
// server acted on late leaves it inactive. Since a copy that arrived after the reset would mark the player inactive
// again and stop the next game, its attempts wait for their whole answer as long as a slow server needs.

#include "accounts/routes/AccountRequests.h"
#include "online/results/Bookings.h"

namespace fennick::online {

/// `taskComplete` once the score is known to have arrived, or a check has left its games to the next sign-on;
/// `taskError` for a refusal; `taskAbort` when the run ends not knowing, and then the next run checks first, or when
/// the account has changed or the session has gone.
class OnlineScoreUpload final : public accounts::ScoreUpdateRequest {
public:
    explicit OnlineScoreUpload(const OwnUpload& ownUpload, std::shared_ptr<Session> session = Session::instance());

    /// Begins a run, unless the account signed on is no longer the one that played the game, or the session has gone.
    void resume();

    Task<> taskError;

    /// Whether a check has found the session gone, so that none can tell any more whether an attempt arrived: the
    /// note of the game is left to the account's figures at its next sign-on, and nothing is sent again.
    [[nodiscard]] bool sessionGone() const { return sessionGone_; }
    /// Whether a check has found that no attempt follows, though the server may not hold the upload (OwnUpload::LEFT).
    [[nodiscard]] bool left() const { return left_; }

private:
    [[nodiscard]] bool checksArrival() const override { return true; }
    void submitArrivalCheck() override;
    [[nodiscard]] bool arrived() const override { return ownUpload_.settledBy(figures_); }
    /// The answer shows the figures sent on the server, and the note of the game goes.
    void onResponseComplete() override;
    /// The check's count settles the note of the game as any count of the record does.
    void onDelivered() override;
    void onResponseError() override { taskError(); }
    /// The check reads the session, which tells nothing of the account's score once it has gone.
    [[nodiscard]] bool checkRefusalLeavesArrivalUnknown() override { return sessionGone_ = true; }

    std::shared_ptr<Session> session_;
    /// Of the game that it books.
    OwnSeat ownSeat_;
    OwnUpload ownUpload_;
    /// As the last check read them.
    SessionFigures figures_;
    bool sessionGone_ = false;
    bool left_ = false;
};

} // namespace fennick::online
