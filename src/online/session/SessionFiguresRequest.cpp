/*
 * Polls the session's record until it shows each seat active, then stores those counts as the
 * figures of the deal. The session keeps only a weak pointer to the current reading, and that
 * pointer decides whether the reading may go on.
 */
#include "online/session/SessionFiguresRequest.h"

#include "accounts/PendingOnlineScore.h"
#include "online/session/SessionConnection.h"

namespace fennick::online {

void SessionFiguresGetRequest::submit() {
    newConnection<SessionConnection>().submitGetSessionFigures(session(), figures_, &everyoneActive_);
}

namespace {

/// One for a game of the session: once that is over, it makes no further attempt and takes no reply.
class FiguresAtDealReading final : public SessionFiguresGetRequest {
public:
    using SessionFiguresGetRequest::SessionFiguresGetRequest;

private:
    [[nodiscard]] bool stale() const override {
        // An emptied pointer or one to a newer reading both end this one, as does joining another
        // session.
        return session().figuresAtDealReading.lock().get() != this || Session::instance() != target();
    }
};

} // namespace

void takeNoteOfFigures(const SessionFigures& figures) {
    for (const SeatFigures& seat : figures)
        accounts::PendingOnlineScore::instance().settle(seat.accountId, seat.gamesPlayed);
}

void setFiguresAtDeal(Session& session, SessionFigures figures) {
    session.figuresAtDeal = std::move(figures);
    takeNoteOfFigures(session.figuresAtDeal);
}

void readFiguresAtDeal(const std::shared_ptr<Session>& session) {
    const auto reading = make<FiguresAtDealReading>(session);
    reading->delayBeforeStart = server::RequestBase::DEFAULT_DELAY;
    // The callbacks belong to the request, so they hold it by plain pointer; a shared one would
    // keep it alive through itself.
    reading->taskComplete = {session, [&session = *session, read = reading.get()] {
                                 // If one of three seats is still inactive, these counts are
                                 // dropped and the record is asked for again.
                                 if (!read->everyoneActive())
                                     return read->start();
                                 session.figuresAtDealReading.reset();
                                 setFiguresAtDeal(session, read->figures());
                             }};
    reading->taskAbort = {session, [read = reading.get()] { read->start(); }};
    reading->taskError = {session, [&session = *session] { session.figuresAtDealReading.reset(); }};
    // Has to be set before the start, or the reading would find itself stale.
    session->figuresAtDealReading = reading;
    reading->start();
}

SessionFigures takeFiguresAtDeal(Session& session) {
    // The pointer is emptied before the cancel, so the reading is already stale by then.
    if (const auto reading = std::exchange(session.figuresAtDealReading, {}).lock())
        reading->cancel();
    return session.figuresAtDeal;
}

} // namespace fennick::online
