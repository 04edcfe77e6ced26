#pragma once

// One call to the game server, which may take several attempts, or a poll that goes on after each reply.
// A request keeps itself alive while it waits or is in flight, and can be started again and again.
//
//     auto request = make<AwardsGetRequest>();
//     request->taskComplete = {this, &Screen::showAwards};
//     request->taskAbort = {this, &Screen::showWarning};
//     request->start();

#include "platform/core/Timer.h"
#include "server/GameServerConnection.h"

#include <vector>

namespace fennick::server {

class RequestBase : public Object {
public:
    static constexpr Milliseconds DEFAULT_DELAY = 500ms;
    static constexpr std::uint32_t DEFAULT_MAX_RETRIES = 5;

    /// Begins a run with a full allowance of retries. It leaves a wait that is under way as it is, and never reports
    /// from inside this call. After a run that retried, the first attempt waits as long as a retry.
    void start();
    /// Makes no further attempt. One that is in flight still reports.
    void stop();
    /// Also abandons what is in flight: nothing is decoded or reported any more.
    void cancel();

    /// The longest that the quit waits for the runs that hold it: enough for one attempt that waits for its whole
    /// answer until the transport's deadline (a new session still in flight when a lobby is left), and then for a
    /// removal that retries through a few seconds without the server. A server that never answered would otherwise
    /// keep the closed app for as long as the retries take, about a minute.
    static constexpr Milliseconds QUIT_PATIENCE = 15s;

    /// How long a way out of a session keeps trying while the app stays open. The others at the table learn from
    /// nothing else that the game has ended, and a network that is lost for a while is often back within a minute.
    static constexpr Milliseconds LEAVING_PATIENCE = 1min;

    /// The moment on the clock until which a way out of a session keeps trying, if it is left now. Once the app quits,
    /// a run stops trying when the quit stops waiting (retryUntil), whenever it was left.
    [[nodiscard]] static Milliseconds leavingBound();

    /// Has the app's quit wait until the run that has begun has ended: for a request that others wait for, which
    /// nothing sends again once the app has gone, or one whose end leads to such a request.
    void holdTheQuit();
    /// At quit: lets the events run until each run that holds the quit has ended by its own answers, retries and
    /// time-outs, none of which the quit repeats, or until QUIT_PATIENCE has passed on the clock. From then on no run
    /// with a bound makes an attempt that would begin after that.
    static void finishRunsHoldingTheQuit();

    /// Whether it waits for its next attempt.
    [[nodiscard]] bool running() const { return timer_.running(); }
    [[nodiscard]] bool inFlight() const { return !connections_.empty(); }
    /// Whether an attempt may have arrived without the check having told yet; the next run then begins with the check.
    [[nodiscard]] bool arrivalUnknown() const { return arrivalUnknown_; }

    /// Also the pause between a poll's cycles.
    Milliseconds delayBeforeStart = 0ms;
    Milliseconds delayBeforeRetry = DEFAULT_DELAY;
    /// The attempts allowed after the first one of a run or of a poll's cycle.
    std::uint32_t maxRetries = DEFAULT_MAX_RETRIES;
    /// Where set, a run retries until this moment on the clock in place of `maxRetries`, however many attempts that
    /// takes, and makes none that would begin later: for a request that nothing sends again once it has given up, and
    /// that must outlast an outage for as long as the player may wait (leavingBound()). Once the app quits, the moment
    /// is at the latest the end of the quit's wait, which the app does not outlive: so the run gives up, and what
    /// follows on that runs, while the quit still waits.
    std::optional<Milliseconds> retryUntil;

    /// What a damaged reply leads to. It shows that the request arrived, so only one that may arrive twice is sent
    /// again. A request with an arrival check is not asked: it checks, as after a lost reply.
    enum class OnDamage {
        /// Counts as an attempt without a reply: a read, or an upload of absolute values.
        RETRY,
        /// Ends the run as if the retries were used up.
        GIVE_UP,
        /// Takes the request for done: onDelivered().
        DELIVERED,
    };

    Task<> taskComplete;
    /// No reply came, or one that the route refuses while the request has no `taskError`.
    Task<> taskAbort;

protected:
    /// Makes one attempt: `newConnection<ChatConnection>().submitGetMessage();`. Making none ends the run.
    virtual void submit() = 0;

    template <std::derived_from<GameServerConnection> Connection, class... Args>
    Connection& newConnection(Args&&... args) {
        const auto connection = make<Connection>(std::forward<Args>(args)...);
        adopt(connection);
        return *connection;
    }

    /// From submit(): this attempt cannot leave the device, say because what must be stored before it could not be.
    /// It cannot have arrived, and counts as an attempt without an answer: the next follows as a retry does.
    void attemptNotSent() { attemptNotSent_ = true; }
    /// Runs for each attempt of the request itself (not of its check) once the way to the server stands, just before
    /// the first byte leaves: the moment to note that the attempt may arrive. Returning false holds it back, which
    /// counts as attemptNotSent(). An attempt that fails before, say at the connect, never comes here.
    [[nodiscard]] virtual bool beforeSending() { return true; }

    /// Runs at each start(): the place to note what the run is about.
    virtual void onStart() {}
    /// Whether what onStart() noted is gone. A stale run is cancelled before its next attempt or reply.
    [[nodiscard]] virtual bool stale() const { return false; }
    /// Runs once a stale run has been cancelled.
    virtual void onStale() {}

    [[nodiscard]] virtual OnDamage onDamage() const { return OnDamage::RETRY; }
    /// After a damaged reply to a request that is DELIVERED by it, or an arrival check that found the request arrived.
    virtual void onDelivered() { taskComplete(); }

    /// A request that changes something is never sent again blind. A slow server may act on it late, so each attempt of
    /// one that declares an arrival check waits for its whole answer until the transport's deadline, not merely until a
    /// second of silence; its checks and all reads keep the short limit. One that declares an arrival check makes the
    /// check in place of its next attempt whenever an attempt has ended without a whole answer, and so may have arrived
    /// or not. The check counts as a retry. A run that ends not knowing leaves the next run to check first, as "Repeat"
    /// does.
    [[nodiscard]] virtual bool checksArrival() const { return false; }
    /// Makes one attempt of the check, as submit() makes one of the request.
    virtual void submitArrivalCheck() {}
    /// After a whole answer to the check: whether it found the request arrived. Then it is done (onDelivered()), and
    /// else it is sent again at once. A refusal of the check finds nothing; a check without a whole answer is made
    /// again within the retries.
    [[nodiscard]] virtual bool arrived() const { return false; }
    /// After a whole answer to the check that did not find the request: whether what it found in its place shows that
    /// the request can no longer take effect as it was meant. Then it is not sent again, and the run ends as after a
    /// refusal (onResponseError()).
    [[nodiscard]] virtual bool arrivalRuledOut() const { return false; }
    /// After a whole answer to the check that did not find the request: whether the check has more to read. Then it
    /// makes its next attempt at once, without counting a retry.
    [[nodiscard]] virtual bool checkReadsOn() const { return false; }
    /// Whether a check that has not found the request shows that it has not arrived. One that cannot (a list that
    /// leaves out what the request may have become) lets a run send the request once: when it finds nothing after an
    /// attempt of this run, the run ends not knowing, as if the retries were used up, and the next run checks first.
    [[nodiscard]] virtual bool notFoundMeansNotArrived() const { return true; }
    /// After a refusal of the check: whether it leaves the arrival unknown, as it does for a check that reads another
    /// record than the one that the request changes, which may have gone while the request stands. Then the run ends
    /// not knowing, as if the retries were used up, and nothing is sent again before a check has told. Else a refusal
    /// finds nothing.
    [[nodiscard]] virtual bool checkRefusalLeavesArrivalUnknown() { return false; }

    /// A poll overrides this, and calls restart() unless it has found what it waits for.
    virtual void onResponseComplete() { taskComplete(); }
    virtual void onResponseError() { taskAbort(); }
    virtual void onRetriesExhausted() { taskAbort(); }

    /// Begins a poll's next cycle. After stop() the cycle makes no attempt.
    void restart();

private:
    void adopt(std::shared_ptr<GameServerConnection> connection);
    void arm(Milliseconds delay);
    void attempt();
    /// The request, or its arrival check while that is unknown.
    void makeAttempt();
    void finishAttempt(const GameServerConnection* connection, const platform::HttpReply& reply, bool check);
    void settleAnswer(Outcome outcome);
    void settleArrival(Outcome checked);
    void endStaleRun();
    void retry();
    void onResponseDamaged();
    void releaseIfIdle();

    Timer timer_;
    std::optional<Milliseconds> lastDelay_;
    std::uint32_t retries_ = 0;
    bool stopped_ = false;
    /// Whether the last attempt of the request ended without a whole answer, and the check has not yet told.
    bool arrivalUnknown_ = false;
    /// Whether the attempt being made is the arrival check.
    bool checking_ = false;
    /// Whether this run has made an attempt of the request itself.
    bool sentInRun_ = false;
    /// Whether submit() has found that its attempt cannot leave the device.
    bool attemptNotSent_ = false;
    std::vector<std::shared_ptr<GameServerConnection>> connections_;
};

/// A request whose caller tells a refusal from a missing reply. A refusal is not retried.
class RequestBaseIncludingErrorResponse : public RequestBase {
public:
    Task<> taskError;

protected:
    void onResponseError() override { taskError(); }
};

} // namespace fennick::server
