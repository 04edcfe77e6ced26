#pragma once

// The routes under "/sessions/". They name the caller by the account id alone.

#include "server/GameServerConnection.h"

namespace fennick::online {

class Session;
struct SeatFigures;
using SessionFigures = std::vector<SeatFigures>;

class SessionConnection final : public server::GameServerConnection {
public:
    static constexpr const char* ROUTE_CREATE_SESSION = "/sessions/createSession";
    static constexpr const char* ROUTE_GET_PENDING_SESSIONS = "/sessions/getPendingSessions";
    static constexpr const char* ROUTE_GET_SESSION = "/sessions/getSession";
    static constexpr const char* ROUTE_GET_USER_STATES = "/sessions/getUserStates";
    static constexpr const char* ROUTE_REMOVE_SESSION = "/sessions/removeSession";
    static constexpr const char* ROUTE_RESET_SESSION = "/sessions/resetSession";
    static constexpr const char* ROUTE_SUBSCRIBE_TO_SESSION = "/sessions/subscribeToSession";

    void submitCreateSession();
    /// Asks for the page that `paging` requests.
    void submitGetPendingSessions(const server::Paging& paging);

    // The session has to outlive the connection.
    void submitGetSession(Session& session);
    /// The session's record, of which only the seats' figures, and whether every seat is active, are read.
    void submitGetSessionFigures(const Session& session, SessionFigures& figures, bool* everyoneActive = nullptr);
    void submitGetUserStates(const Session& session);
    void submitRemoveSession(Session& session);
    void submitResetSession(Session& session);
    void submitSubscribeToSession(const Session& session);
};

/// The field by which every route of online play names the caller.
server::FormFields::value_type callerField();

} // namespace fennick::online
