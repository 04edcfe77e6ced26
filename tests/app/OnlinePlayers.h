#pragma once

// What the tests of real online players ask of the server that they meet on.

#include "test-server/GameServer.h"

#include <QProcess>

#include <deque>
#include <ranges>
#include <set>

namespace fennick::test {

/// What fennick-autoplay prints once a result screen has withdrawn "Play again", as it does when another player has
/// left the session; and what it says at its end when a game was still due then.
inline constexpr auto PLAY_AGAIN_WITHDRAWN = "play again withdrawn\n";
inline constexpr auto WITHDRAWN_WHILE_DUE = "fennick-autoplay: \"Play again\" has been withdrawn.\n";

/// The lines that a player has printed on its standard output, and not yet read: such as `told <text>` for the pop-up
/// whose word its run ends on.
inline std::vector<std::string> printedLines(QProcess& player) {
    std::vector<std::string> lines;
    for (const QByteArray& line : player.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            lines.push_back(line.toStdString());
    }
    return lines;
}

/// What the players of awaitTheWords() have said at their end.
struct Words {
    /// What each has written last on its standard error, or "still waiting" for one that had to be killed.
    std::vector<std::string> said;
    /// From the first player's end to the last one's.
    Milliseconds span;
};

/// Waits until every player has ended, or the first one to end has done so `within` ago, and kills those still running
/// then. `meanwhile` runs at each turn of the wait.
inline Words awaitTheWords(std::deque<QProcess>& players, Milliseconds within,
                           const std::function<void()>& meanwhile = {}) {
    using RealClock = std::chrono::steady_clock;
    constexpr int POLL_MILLISECONDS = 5;
    const auto ended = [](const QProcess& player) { return player.state() == QProcess::NotRunning; };
    std::optional<RealClock::time_point> firstEnd;
    RealClock::time_point lastEnd = RealClock::now();
    for (std::size_t turn = 0; !std::ranges::all_of(players, ended); ++turn) {
        players[turn % players.size()].waitForFinished(POLL_MILLISECONDS);
        if (meanwhile)
            meanwhile();
        if (!firstEnd && std::ranges::any_of(players, ended))
            firstEnd = RealClock::now();
        if (firstEnd && RealClock::now() > *firstEnd + within)
            break;
        lastEnd = RealClock::now();
    }
    Words words{.said = {}, .span = std::chrono::duration_cast<Milliseconds>(lastEnd - firstEnd.value_or(lastEnd))};
    for (QProcess& player : players) {
        if (!ended(player)) {
            player.kill();
            player.waitForFinished();
            words.said.emplace_back("still waiting");
        } else {
            words.said.push_back(player.readAllStandardError().toStdString());
        }
    }
    return words;
}

/// The polls of the chat that the server has received.
inline std::size_t chatPolls(const test_server::GameServer& server) {
    return server.requests("/chats/getMessage").size();
}

/// Whether every player has begun the game, and so has left the lobby's polls behind: each polls the chat only then.
/// Polls before the first `pollsBefore`, of earlier games, do not count.
inline bool allPlaying(const test_server::GameServer& server, int numPlayers, std::size_t pollsBefore = 0) {
    std::set<QString> players;
    const std::vector<test_server::Form> polls = server.requests("/chats/getMessage");
    for (const test_server::Form& poll : polls | std::views::drop(pollsBefore))
        players.insert(poll.text("user_id"));
    return std::ssize(players) == numPlayers;
}

} // namespace fennick::test
