/*
 * Drives one run of attempts against the server: the timer fires, an attempt is submitted, its
 * reply is decoded, and the outcome either ends the run through a hook or arms the timer again.
 * Where an attempt may have arrived unseen, arrivalUnknown_ turns the next one into a check. A
 * request is kept alive only while its timer runs or a connection is open, so stop(), attempt()
 * and finishAttempt() end by asking whether it may go. Runs that hold the quit share one
 * process-wide list and deadline with the loop that waits for them.
 */
#include "server/RequestBase.h"

#include "platform/core/KeepAlive.h"

#include <QEventLoop>

namespace fennick::server {

namespace {

/// The runs that hold the quit, and those that have ended since.
struct QuitHolds {
    // Weak, so that the list keeps no request alive; an expired entry counts as ended.
    std::vector<std::weak_ptr<const RequestBase>> requests;
    /// Once the app quits: the moment on the clock when the quit stops waiting.
    std::optional<Milliseconds> patienceEnds;

    /// Whether one is still running.
    bool held() {
        std::erase_if(requests, [](const auto& each) {
            const auto request = each.lock();
            return !request || !(request->running() || request->inFlight());
        });
        return !requests.empty();
    }
};

} // namespace

Milliseconds RequestBase::leavingBound() {
    return service<Clock>().now() + LEAVING_PATIENCE;
}

void RequestBase::holdTheQuit() {
    QuitHolds& holds = processWide<QuitHolds>();
    // Called for its pruning alone: ended runs leave the list before the new one joins.
    holds.held();
    holds.requests.push_back(std::static_pointer_cast<const RequestBase>(shared_from_this()));
}

void RequestBase::finishRunsHoldingTheQuit() {
    // Set before the loop, since retry() reads it for runs whose attempts fail while the quit
    // waits.
    processWide<QuitHolds>().patienceEnds = service<Clock>().now() + QUIT_PATIENCE;
    Timer patience;
    // WaitForMoreEvents sleeps until an event comes, so the timer also has to wake the loop when
    // nothing else happens.
    patience.startOnce(QUIT_PATIENCE, {});
    QEventLoop events;
    while (patience.running() && processWide<QuitHolds>().held())
        events.processEvents(QEventLoop::WaitForMoreEvents);
}

void RequestBase::start() {
    // Asked before onStart() replaces the note that stale() judges by; otherwise the reply to an
    // old attempt could pass for one of the new run.
    if (inFlight() && stale())
        connections_.clear();
    onStart();
    retries_ = 0;
    stopped_ = false;
    sentInRun_ = false;
    if (!running())
        arm(lastDelay_.value_or(delayBeforeStart));
}

void RequestBase::stop() {
    stopped_ = true;
    timer_.stop();
    releaseIfIdle();
}

void RequestBase::cancel() {
    // Cleared first, so that stop() finds nothing in flight and can release the request.
    connections_.clear();
    stop();
}

void RequestBase::restart() {
    retries_ = 0;
    arm(delayBeforeStart);
}

void RequestBase::adopt(std::shared_ptr<GameServerConnection> connection) {
    connection->patient_ = checksArrival() && !checking_;
    if (!checking_) {
        connection->beforeSending_ = [request = weak(this)] {
            const auto self = request.lock();
            return self && self->beforeSending();
        };
    }
    // The raw pointer avoids a cycle, as the connection owns this callback. The kind of attempt is
    // captured now, because checking_ may have changed by the time the reply comes.
    connection->taskFinished_ = {
        this, [this, reporter = connection.get(), check = checking_](const platform::HttpReply& reply) {
            finishAttempt(reporter, reply, check);
        }};
    connections_.push_back(std::move(connection));
}

void RequestBase::arm(Milliseconds delay) {
    lastDelay_ = delay;
    keepAlive(this);
    timer_.startOnce(delay, {this, &RequestBase::attempt});
}

void RequestBase::attempt() {
    if (stale())
        return endStaleRun();
    makeAttempt();
    releaseIfIdle();
}

void RequestBase::makeAttempt() {
    // A poll may call restart() after stop(): the timer still fires, but no connection is made,
    // and attempt() then releases the request.
    if (stopped_)
        return;
    checking_ = arrivalUnknown_;
    if (checking_)
        return submitArrivalCheck();
    const bool sentBefore = std::exchange(sentInRun_, true);
    submit();
    if (std::exchange(attemptNotSent_, false)) {
        sentInRun_ = sentBefore;
        retry();
    }
}

void RequestBase::finishAttempt(const GameServerConnection* connection, const platform::HttpReply& reply, bool check) {
    if (stale())
        return endStaleRun();

    // Keeps the connection alive for decode() once it has left the list.
    const auto finished = shared(connection);
    std::erase(connections_, finished);
    if (finished->heldBack_) {
        // Nothing of it has left, so it cannot have arrived.
        retry();
        return releaseIfIdle();
    }
    const Outcome outcome = finished->decode(reply);
    if (check)
        settleArrival(outcome);
    else
        settleAnswer(outcome);
    releaseIfIdle();
}

void RequestBase::settleAnswer(Outcome outcome) {
    const bool answered = outcome == Outcome::RESPONSE_COMPLETE || outcome == Outcome::RESPONSE_ERROR;
    arrivalUnknown_ = !answered && checksArrival();
    if (arrivalUnknown_)
        return retry();
    switch (outcome) {
    case Outcome::REQUEST_ABORT:
        retry();
        break;
    case Outcome::RESPONSE_COMPLETE:
        onResponseComplete();
        break;
    case Outcome::RESPONSE_ERROR:
        onResponseError();
        break;
    case Outcome::RESPONSE_DAMAGED:
        onResponseDamaged();
        break;
    }
}

void RequestBase::settleArrival(Outcome checked) {
    if (checked == Outcome::REQUEST_ABORT || checked == Outcome::RESPONSE_DAMAGED)
        return retry();
    if (checked == Outcome::RESPONSE_ERROR && checkRefusalLeavesArrivalUnknown())
        return onRetriesExhausted();
    const bool complete = checked == Outcome::RESPONSE_COMPLETE;
    arrivalUnknown_ = false;
    if (complete && arrived())
        return onDelivered();
    if (complete && arrivalRuledOut())
        return onResponseError();
    // More to read keeps arrivalUnknown_ set, so that makeAttempt() below checks again; otherwise
    // it sends the request.
    arrivalUnknown_ = complete && checkReadsOn();
    if (!arrivalUnknown_ && sentInRun_ && !notFoundMeansNotArrived()) {
        arrivalUnknown_ = true;
        return onRetriesExhausted();
    }
    makeAttempt();
}

void RequestBase::endStaleRun() {
    cancel();
    onStale();
}

/// A way out may have begun before the quit, at Back, so the quit's end is read at each retry rather than at leaving.
void RequestBase::retry() {
    const std::optional<Milliseconds> quitEnds = processWide<QuitHolds>().patienceEnds;
    // The quit shortens only a run that has retryUntil; the others go on counting.
    const std::optional<Milliseconds> bound = retryUntil && quitEnds ? std::min(*retryUntil, *quitEnds) : retryUntil;
    // With maxRetries at 5, retries_ passes from 0 to 4, which makes 6 attempts in all. With a
    // bound of 60000 ms and a delay of 500 ms, a retry is still armed at 59500 but not at 59501.
    const bool exhausted = bound ? service<Clock>().now() + delayBeforeRetry > *bound : retries_ >= maxRetries;
    if (exhausted)
        return onRetriesExhausted();
    ++retries_;
    arm(delayBeforeRetry);
}

void RequestBase::onResponseDamaged() {
    switch (onDamage()) {
    case OnDamage::RETRY:
        return retry();
    case OnDamage::GIVE_UP:
        return onRetriesExhausted();
    case OnDamage::DELIVERED:
        return onDelivered();
    }
}

/// May destroy the request, so it is the last step of its callers.
void RequestBase::releaseIfIdle() {
    if (!running() && !inFlight())
        releaseKeptAlive(this).reset();
}

} // namespace fennick::server
