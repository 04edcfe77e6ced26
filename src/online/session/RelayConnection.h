#pragma once

// What the routes of moves and of chat messages share. The server numbers what a player posts to a session, and hands
// the others' posts out one at a time: a poll asks for the one behind the last id that it knows.

#include "server/GameServerConnection.h"

namespace fennick::online {

class Session;

class RelayConnection : public server::GameServerConnection {
public:
    /// The session has to outlive the connection.
    explicit RelayConnection(Session& session) : session_(session) {}

protected:
    [[nodiscard]] Session& session() const { return session_; }

    /// Adds the session to the fields, and the caller unless they name another account.
    void submit(const char* route, server::FormFields fields, Decoder decoder, QString multiLineKey = {});

private:
    Session& session_;
};

class RelayResponse : public server::ResponseBase {
public:
    static constexpr const char* ID = "id";

    using ResponseBase::ResponseBase;

protected:
    /// Reads a poll's reply. If it holds a post, `readPost` reads the rest of it, and its commit runs if the post is
    /// new, once `lastId` has moved on to it. An empty frame holds none, and so does a refusal unless it is an error.
    server::Commit readNext(std::uint32_t& lastId, const std::function<server::Commit()>& readPost,
                            server::Outcome onRefusal = server::Outcome::RESPONSE_ERROR);
};

} // namespace fennick::online
