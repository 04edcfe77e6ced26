#pragma once

// Reads how many online games the players of the joined session have played, as the server counts them. It takes
// nothing else from the record, so the players of the game just played stay as they are.

#include "online/session/SessionRequests.h"

namespace fennick::online {

/// One reading, by seat. `taskError` runs if the session is gone.
class SessionFiguresGetRequest : public SessionRequest {
public:
    using SessionRequest::SessionRequest;

    /// As the last reply had them; empty before the first.
    [[nodiscard]] const SessionFigures& figures() const { return figures_; }
    /// Whether every seat was active in the last reply.
    [[nodiscard]] bool everyoneActive() const { return everyoneActive_; }

private:
    void submit() override;

    SessionFigures figures_;
    bool everyoneActive_ = false;
};

/// The server's counts of the players' online games, as a whole reply has just shown them: each settles the note of
/// that account's online games on this device, if it has one (accounts::PendingOnlineScore::settle()).
void takeNoteOfFigures(const SessionFigures& figures);
/// The figures at the deal of the session's running game, as the record or a reading has shown them, or empty if they
/// are not known. Every place that learns them comes here, so that they also settle the notes.
void setFiguresAtDeal(Session& session, SessionFigures figures);

/// Reads the figures at the deal of the session's running game into it, until they come, when a game has been dealt
/// without them. Nobody books a game before its end, and a seat that has booked stays inactive until its own reset,
/// which waits until this device has booked too; so a reading in which every seat is active, made before this device
/// uploads its score, shows the figures of the deal. It reads for that game alone: it ends once the session holds it
/// no longer (takeFiguresAtDeal(), Session::endGame(), a reset, another game, leaving the session), and at a refusal,
/// which means that the session has gone.
void readFiguresAtDeal(const std::shared_ptr<Session>& session);
/// Ends the reading, and returns the figures at the deal as far as they are known: once this device uploads, a reading
/// may show its booking.
[[nodiscard]] SessionFigures takeFiguresAtDeal(Session& session);

} // namespace fennick::online
