#pragma once

// One request for each operation on sessions. A reply changes the session model before it is reported, so a screen
// that goes cancels its requests. A damaged reply counts as none; one to a request that changes the session ends the
// run as if no reply had come, since the request has arrived, unless the request can check whether it has.

#include "online/session/Session.h"
#include "server/RequestBase.h"

namespace fennick::online {

/// Opens a session with the online options of the settings, and makes it the joined one.
///
/// A session opened twice would wait in the lobby for players while its creator sits in the other one. After an attempt
/// without a whole answer it looks at the page of the user's own row. The lobby creates only while the user is in none,
/// so a session of the user found there is the one opened, and it becomes the joined one. The page lists only sessions
/// with a free seat, and one that another player has filled in the meantime is not on it, so a page without it does not
/// show that it was never opened: a run sends the request once, and ends not knowing if the page does not show it; the
/// next run looks again before it sends. Should the server count one as the user's without listing it on that page, the
/// run ends as one without an answer, and the lobby's next page finds it.
class SessionCreateRequest final : public server::RequestBaseIncludingErrorResponse {
    void submit() override;
    [[nodiscard]] bool checksArrival() const override { return true; }
    void submitArrivalCheck() override;
    [[nodiscard]] bool arrived() const override;
    [[nodiscard]] bool notFoundMeansNotArrived() const override { return false; }
    void onDelivered() override;
};

/// Reads the page that SessionSet::instance() requests, without its invalid rows. If no session is joined, the row that
/// the server marks as the user's becomes the joined one. A joined session stays whatever the page shows: it lists only
/// sessions with a free seat, so a full one that the user sits in is not on it. A refusal completes with an empty page.
class PendingSessionsGetRequest final : public server::RequestBase {
    void submit() override;
};

/// A request about one session. It stays with that session, whichever is joined by the time of a retry or a reply.
class SessionRequest : public server::RequestBaseIncludingErrorResponse {
public:
    explicit SessionRequest(std::shared_ptr<Session> session = Session::instance()) : session_(std::move(session)) {
        assert(session_);
    }

    [[nodiscard]] const std::shared_ptr<Session>& target() const { return session_; }

protected:
    [[nodiscard]] Session& session() const { return *session_; }
    /// The account of the seat behind the user's. A relay route that names it hands out everybody else's posts.
    [[nodiscard]] std::uint32_t otherSeatAccount() const;

private:
    std::shared_ptr<Session> session_;
};

/// Asks for a seat. It leaves the model as it is.
///
/// It is sent again only when the session's record shows no seat of the user: a seat taken twice, or a refusal of a
/// session that the first request has just filled, would leave the others waiting for a player who is not coming.
class SessionSubscribeRequest final : public SessionRequest {
public:
    using SessionRequest::SessionRequest;

    /// Whether a run only settles an attempt that may have taken the seat, for a player who wants no seat there any
    /// more: it is not sent again, and where the record shows no seat of the user, or the session is gone, the run ends
    /// as after a refusal.
    bool checkOnly = false;

private:
    void submit() override;
    [[nodiscard]] bool checksArrival() const override { return true; }
    void submitArrivalCheck() override;
    [[nodiscard]] bool arrived() const override;

    SessionFigures seats_;
};

/// Polls until every seat is taken. Each reply makes the players anew. `taskError` runs if the session is gone, has an
/// invalid record, has no players, or has filled up without the user.
class SessionGetRequest final : public SessionRequest {
public:
    using SessionRequest::SessionRequest;

    /// After each reply that leaves a seat free, whether or not somebody has come.
    Task<> taskStateChange;

private:
    void initialize() override { delayBeforeStart = DEFAULT_DELAY; }
    void submit() override;
    void onResponseComplete() override;
};

/// Polls the players' states until the session has started or finished.
class SessionGetUserStatesRequest final : public SessionRequest {
public:
    using State = bool (Session::*)() const;
    static constexpr State STATE_STARTED = &Session::started;
    static constexpr State STATE_FINISHED = &Session::finished;

    explicit SessionGetUserStatesRequest(State monitoredState, std::shared_ptr<Session> session = Session::instance())
        : SessionRequest(std::move(session)), monitoredState_(monitoredState) {
        delayBeforeStart = DEFAULT_DELAY;
    }

    /// After each reply that does not end the poll.
    Task<> taskIncomplete;

private:
    void submit() override;
    void onResponseComplete() override;

    State monitoredState_;
};

/// Ends the session for all its players, and empties it. It completes on a refusal too.
///
/// The others learn from the removal that the session has ended, and nothing sends it again once it has given up or
/// the app has gone. So every run holds the quit, and it keeps trying from its making, the moment of leaving, for a
/// minute while the app stays open and for as long as the quit waits once it quits (RequestBase::leavingBound()).
class SessionRemoveRequest final : public SessionRequest {
    using SessionRequest::SessionRequest;
    void initialize() override { retryUntil = leavingBound(); }
    void onStart() override { holdTheQuit(); }
    void submit() override;
    [[nodiscard]] OnDamage onDamage() const override { return OnDamage::GIVE_UP; }
};

/// Reports the user ready for the session's next game. It completes on a refusal too.
///
/// A reset that arrives twice may clear the first moves of the next game, so it is sent again only when the players'
/// states show that it has not arrived: the server marked the user inactive at the booking, and active again at the
/// reset.
class SessionResetRequest final : public SessionRequest {
    using SessionRequest::SessionRequest;
    void submit() override;
    [[nodiscard]] bool checksArrival() const override { return true; }
    void submitArrivalCheck() override;
    [[nodiscard]] bool arrived() const override;
    void onDelivered() override;
};

} // namespace fennick::online
