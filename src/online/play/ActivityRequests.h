#pragma once

// The routes under "/activities/", which carry the moves that the players choose. No card travels: each device finds
// it in its own copy of the piles.

#include "game/Activity.h"
#include "online/session/SessionRequests.h"

namespace fennick::online {

/// Sends a move of the local player. `taskError` runs if the server does not give it an id, or has another move in
/// its place.
///
/// To learn whether a move without an answer has arrived, it asks for the first move behind the last one, as the seat
/// behind the user's is handed it: of any seat but that one. The other devices take that move for the one sent. So the
/// move has arrived if it is the one sent, and its id becomes the last one. Another move there has no place in the
/// game, since nobody else moves during the own turn: a copy of an earlier move that the server stored late, or a seat
/// out of step. The devices can then no longer play alike, and sending the move behind it would not mend that.
class ActivityCreateRequest final : public SessionRequest {
public:
    ActivityCreateRequest(std::shared_ptr<Session> session, const game::Move& move)
        : SessionRequest(std::move(session)), move_(move) {}

private:
    void submit() override;
    [[nodiscard]] bool checksArrival() const override { return true; }
    void submitArrivalCheck() override;
    [[nodiscard]] bool arrived() const override { return found_ == move_; }
    [[nodiscard]] bool arrivalRuledOut() const override { return found_.has_value(); }

    game::Move move_;
    std::optional<game::Move> found_;
};

/// Polls until another player has moved. A refusal means that nobody has yet; `taskError` runs for a move whose id
/// is 0.
class ActivityGetRequest final : public SessionRequest {
public:
    using SessionRequest::SessionRequest;

    /// Runs in place of `taskComplete`. The numbers are as they came, and may name anything.
    Task<const game::Move&> taskMoveReceived;

private:
    void initialize() override { delayBeforeStart = DEFAULT_DELAY; }
    void submit() override;
    void onResponseComplete() override;

    std::optional<game::Move> received_;
};

} // namespace fennick::online
