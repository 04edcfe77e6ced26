/*
 * Runs the session operations as requests: submit() sends an attempt, and the reply has changed
 * the model by the time onResponseComplete() or arrived() looks at it. Polls restart themselves
 * until the model shows what they wait for. Requests that must not take effect twice check by a
 * reading route whether an earlier attempt arrived.
 */
#include "online/session/SessionRequests.h"

#include "accounts/Authentication.h"
#include "online/session/SessionConnection.h"

#include <algorithm>

namespace fennick::online {

void SessionCreateRequest::submit() {
    newConnection<SessionConnection>().submitCreateSession();
}

void SessionCreateRequest::submitArrivalCheck() {
    newConnection<SessionConnection>().submitGetPendingSessions(server::Paging{});
}

bool SessionCreateRequest::arrived() const {
    return SessionSet::instance().paginator.currentResult > 0;
}

void SessionCreateRequest::onDelivered() {
    // The request may have arrived without the session being known here, and then the run ends as
    // aborted.
    if (Session::joined())
        taskComplete();
    else
        taskAbort();
}

void PendingSessionsGetRequest::submit() {
    newConnection<SessionConnection>().submitGetPendingSessions(SessionSet::instance().paginator);
}

std::uint32_t SessionRequest::otherSeatAccount() const {
    const game::PlayerSet& players = session().playerSet();
    if (players.length() == 0)
        return 0;
    // The seat after the last is the first: with three players and the user at seat 2, (2 + 1) % 3
    // is 0. The check for an empty set above keeps the remainder from dividing by zero.
    const game::RanvelPlayer* otherSeat = players.getPlayerAt((players.myIndex() + 1) % players.length());
    return otherSeat ? otherSeat->userAccount.id : 0;
}

/// A run that only checks comes here once its check has found no seat, or has been refused.
void SessionSubscribeRequest::submit() {
    if (checkOnly)
        return taskError();
    newConnection<SessionConnection>().submitSubscribeToSession(session());
}

void SessionSubscribeRequest::submitArrivalCheck() {
    // Seats from an earlier check must not answer for this one if its reply brings none.
    seats_.clear();
    newConnection<SessionConnection>().submitGetSessionFigures(session(), seats_);
}

bool SessionSubscribeRequest::arrived() const {
    const std::uint32_t me = accounts::Authentication::userAccount().id;
    return std::ranges::any_of(seats_, [me](const SeatFigures& seat) { return seat.accountId == me; });
}

void SessionGetRequest::submit() {
    newConnection<SessionConnection>().submitGetSession(session());
}

void SessionGetRequest::onResponseComplete() {
    const game::PlayerSet& players = session().playerSet();
    // A full session without the user can't be waited for, while one with a free seat can: the
    // user's own seat may still appear.
    if (players.length() == 0 || (session().full() && players.myIndex() < 0))
        return taskError();

    session().numSubscribedUsers = players.length();
    if (session().full())
        return taskComplete();
    // The next poll is set up before the listener runs, so a listener that cancels the request
    // reaches that poll too.
    restart();
    taskStateChange();
}

void SessionGetUserStatesRequest::submit() {
    newConnection<SessionConnection>().submitGetUserStates(session());
}

void SessionGetUserStatesRequest::onResponseComplete() {
    if ((session().*monitoredState_)())
        return taskComplete();
    restart();
    taskIncomplete();
}

void SessionRemoveRequest::submit() {
    newConnection<SessionConnection>().submitRemoveSession(session());
}

void SessionResetRequest::submit() {
    newConnection<SessionConnection>().submitResetSession(session());
}

void SessionResetRequest::submitArrivalCheck() {
    newConnection<SessionConnection>().submitGetUserStates(session());
}

bool SessionResetRequest::arrived() const {
    const game::PlayerSet& players = session().playerSet();
    const game::RanvelPlayer* me = players.getPlayerAt(players.myIndex());
    // Without a seat of the user there is no state to judge by, and the reset counts as not
    // arrived.
    return me && me->userAccount.state == accounts::UserState::ACTIVE;
}

/// As after a refusal: the session stays, and the next game follows from the next seed, as on the other devices.
void SessionResetRequest::onDelivered() {
    // Comes before the report, so listeners already see the next seed: for session 5 after its
    // first game, 10 instead of 5.
    session().resetForReplay();
    taskComplete();
}

} // namespace fennick::online
