// All that lies beyond the monkey's device: a server that fails at random, and three other players who open and join
// sessions, play, chat and now and then walk away.
#pragma once

#include "online-match/RemotePeer.h"

namespace fennick::tools {

class Dice;

class Network {
public:
    Network(test_server::GameServer& server, Dice& dice);

    /// Spoils the next request, or so many of them that the app's retries run out.
    void injectFault();
    /// A message, a move that may be against the rules, or the end of the session.
    void misbehave();
    /// Does what the app's screen waits for. It goes by the server's data, so what a fault has swallowed is done again.
    void cooperate();

private:
    /// The server's record of the session that the app has joined, or null.
    [[nodiscard]] const test_server::Session* joinedSession() const;
    [[nodiscard]] bool present(std::uint32_t accountId) const;
    void offerSession();
    void attend(RemotePeer& peer, const test_server::Session& session);

    test_server::GameServer& server_;
    Dice& dice_;
    std::vector<RemotePeer> peers_;
};

} // namespace fennick::tools
