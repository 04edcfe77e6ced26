#include "online/session/SessionFiguresRequest.h"

#include "online/session/SessionConnection.h"

namespace fennick::online {

void SessionFiguresGetRequest::submit() {
    newConnection<SessionConnection>().submitGetSessionFigures(session(), figures_, &everyoneActive_);
}

void readFiguresAtDeal(const std::shared_ptr<Session>& session) {
    const auto reading = make<SessionFiguresGetRequest>(session);
    reading->delayBeforeStart = server::RequestBase::DEFAULT_DELAY;
    reading->taskComplete = {session, [&session = *session, read = reading.get()] {
                                 if (!read->everyoneActive())
                                     return read->start();
                                 session.figuresAtDeal = read->figures();
                                 session.figuresAtDealReading.reset();
                             }};
    reading->taskAbort = {session, [read = reading.get()] { read->start(); }};
    reading->taskError = {session, [&session = *session] { session.figuresAtDealReading.reset(); }};
    session->figuresAtDealReading = reading;
    reading->start();
}

SessionFigures takeFiguresAtDeal(Session& session) {
    if (const auto reading = std::exchange(session.figuresAtDealReading, {}).lock())
        reading->cancel();
    return session.figuresAtDeal;
}

} // namespace fennick::online
