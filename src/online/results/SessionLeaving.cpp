/*
 * Runs the leaving of a session as an object that keeps itself alive from begin() to end(). It
 * sends the inactive state, then polls states and figures until the other seats have booked, and
 * then removes the session. With no bookings to await it goes straight to the removal. Success, a
 * refusal and the end of patience all meet in remove().
 */
#include "online/results/SessionLeaving.h"

#include "online/UserState.h"
#include "online/session/SessionFiguresRequest.h"
#include "platform/core/KeepAlive.h"

namespace fennick::online {

using StatesRequest = SessionGetUserStatesRequest;

void SessionLeaving::afterGame(const std::shared_ptr<Session>& session, Bookings bookings) {
    leave(session, std::move(bookings));
}

void SessionLeaving::atOnce(const std::shared_ptr<Session>& session) {
    leave(session, std::nullopt);
}

void SessionLeaving::leave(const std::shared_ptr<Session>& session, std::optional<Bookings> awaited) {
    // The mark lives on the session, so a second call from any screen finds it set and does
    // nothing.
    if (!session || std::exchange(session->left, true))
        return;
    make<SessionLeaving>(session, std::move(awaited))->begin();
}

SessionLeaving::SessionLeaving(std::shared_ptr<Session> session, std::optional<Bookings> awaited)
    : session_(std::move(session)), awaited_(std::move(awaited)), bound_(server::RequestBase::leavingBound()) {}

/// An account that did not play the seat sends no state.
void SessionLeaving::begin() {
    // Nobody else holds this object once leave() returns, so it must be kept alive before any
    // request is started.
    keepAlive(this);
    if (session_->ownSeat.signedOn()) {
        const auto state = updateUserState(accounts::UserState::INACTIVE, {}, {});
        state->retryUntil = bound_;
        state->holdTheQuit();
    }
    awaitBookings();
}

/// Both polls go on after a missing reply, which tells nothing; a refusal means that the session has gone.
void SessionLeaving::awaitBookings() {
    if (!awaited_ || othersBooked())
        return remove();
    patience_.startOnce(BOOKINGS_PATIENCE, {this, &SessionLeaving::remove});

    const auto states = make<StatesRequest>(StatesRequest::STATE_FINISHED, session_);
    states->taskIncomplete = states->taskComplete = {this, &SessionLeaving::onStatesRead};
    states->taskAbort = {this, [poll = states.get()] { poll->start(); }};
    states->taskError = {this, &SessionLeaving::remove};

    const auto figures = make<SessionFiguresGetRequest>(session_);
    // The delay sets the figures poll off from the states poll.
    figures->delayBeforeStart = server::RequestBase::DEFAULT_DELAY;
    figures->taskComplete = {this, [this, poll = figures.get()] { onFiguresRead(poll->figures()); }};
    figures->taskAbort = {this, [poll = figures.get()] { poll->start(); }};
    figures->taskError = {this, &SessionLeaving::remove};

    // Filled before either poll starts, because the handlers find the states poll at the front and
    // the figures poll at the back.
    polls_ = {states, figures};
    for (const auto& poll : polls_) {
        poll->start();
        poll->holdTheQuit();
    }
}

void SessionLeaving::onStatesRead() {
    // A reply may still come in once the removal has begun, and must not start a poll again.
    if (removing_)
        return;
    awaited_->noteStates(session_->playerSet());
    if (othersBooked())
        remove();
    else if (!polls_.front()->running())
        polls_.front()->start();
}

void SessionLeaving::onFiguresRead(const SessionFigures& figures) {
    if (removing_)
        return;
    awaited_->noteFigures(figures);
    if (othersBooked())
        remove();
    else
        polls_.back()->start();
}

// With three seats and the own seat 1, seats 0 and 2 must have booked. With no other seat the
// answer is true at once.
bool SessionLeaving::othersBooked() const {
    const int seats = session_->playerSet().length();
    for (int seat = 0; seat < seats; ++seat) {
        if (seat != session_->ownSeat.seat && !awaited_->of(seat))
            return false;
    }
    return true;
}

void SessionLeaving::remove() {
    // The timer, a refusal and a reply can each lead here; only the first sends the removal.
    if (std::exchange(removing_, true))
        return;
    patience_.stop();
    for (const auto& poll : std::exchange(polls_, {}))
        poll->cancel();
    const auto removal = make<SessionRemoveRequest>(session_);
    removal->retryUntil = bound_;
    removal->taskComplete = removal->taskAbort = {this, &SessionLeaving::end};
    removal->start();
}

void SessionLeaving::end() {
    // The local reference keeps the object alive until this method returns.
    [[maybe_unused]] const auto self = releaseKeptAlive(this);
}

} // namespace fennick::online
