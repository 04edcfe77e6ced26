#pragma once

// What the routes of moves and of chat messages share. The server numbers what a player posts to a session, and hands
// the others' posts out one at a time: a poll asks for the one behind the last id that it knows.

#include "server/GameServerConnection.h"
#include "server/ResponseBase.h"

namespace fennick::online {

class Session;

class RelayConnection : public server::GameServerConnection {
public:
    /// The session has to outlive the connection.
    explicit RelayConnection(Session& session) : session_(session) {}

protected:
    [[nodiscard]] Session& session() const { return session_; }

    /// Adds the session and the caller to the fields. The handler returns whether it accepts the reply.
    void submit(const char* route, server::FormFields fields, std::function<bool(const QString& reply)> handler);

private:
    Session& session_;
};

class RelayResponse : public server::ResponseBase {
public:
    static constexpr const char* ID = "id";

    using ResponseBase::ResponseBase;

protected:
    /// Reads a poll's reply, and returns whether it is acceptable. If it holds a post that is new, `lastId` moves on
    /// and `readPost` decides.
    bool readNext(std::uint32_t& lastId, const std::function<bool()>& readPost);
};

} // namespace fennick::online
