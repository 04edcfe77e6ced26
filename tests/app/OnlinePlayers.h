#pragma once

// What the tests of real online players ask of the server that they meet on.

#include "test-server/GameServer.h"

#include <set>

namespace fennick::test {

/// Whether every player has begun the game, and so has left the lobby's polls behind: each polls the chat only then.
inline bool allPlaying(const test_server::GameServer& server, int numPlayers) {
    std::set<QString> players;
    for (const test_server::Form& poll : server.requests("/chats/getMessage"))
        players.insert(poll.text("user_id"));
    return std::ssize(players) == numPlayers;
}

} // namespace fennick::test
