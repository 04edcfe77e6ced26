#pragma once

// Another player of online play, for tests and pictures. It has an account on a test server and acts through that
// server's routes as another device would, but at once and only when told to.
//
//     RemotePeer ann(server, "Ann");
//     ann.join(Session::instance()->id);
//     ann.activate();
//
// Injected faults and the server's list of requests take in its requests too.

#include "game/Activity.h"
#include "game/GameOptions.h"
#include "test-server/GameServer.h"

namespace fennick::tools {

class RemotePeer {
public:
    RemotePeer(test_server::GameServer& server, const QString& userName);

    [[nodiscard]] std::uint32_t id() const { return account_.id; }
    [[nodiscard]] std::uint32_t sessionId() const { return sessionId_; }
    [[nodiscard]] test_server::Account& account() const { return account_; }

    /// Returns the id of the new session.
    std::uint32_t create(const game::GameOptions& options = {});
    void join(std::uint32_t sessionId);
    /// Reports itself ready for the first game.
    void activate();

    void send(const game::Move& move);
    /// Sends a good move if it is this player's turn in the game that runs in this process, and that game waits for
    /// one. Call it over and over to have a game played.
    void playIfDue();
    void say(const QString& text);

    /// Uploads its online score with one game more, which marks it inactive.
    void bookResult();
    void playAgain();
    /// Removes the session.
    void leave();

private:
    [[nodiscard]] bool isAwaited() const;
    void post(const QString& route, platform::FormFields fields = {});

    test_server::GameServer& server_;
    test_server::Account& account_;
    std::uint32_t sessionId_ = 0;
};

} // namespace fennick::tools
