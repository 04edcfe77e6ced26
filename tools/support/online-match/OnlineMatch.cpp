/*
 * Sets up an online game from both ends: RemotePeers fill the seats on the test server, and the
 * app in this process signs on with the account of one of them. The constructor goes as far as the
 * opened table. After that, playUntil() alternates between waiting and the peers' moves, and
 * finish() replaces the rest of the game by given piles.
 */
#include "online-match/OnlineMatch.h"

#include "accounts/Authentication.h"
#include "app-state/AppState.h"
#include "app-state/FinishedGame.h"
#include "online/results/OnlineGameOver.h"
#include "online/session/SessionRequests.h"
#include "table/controllers/GameMode.h"

namespace fennick::tools {

using accounts::Authentication;
using online::Session;

namespace {

// Names go to the peers in order, skipping the app's own seat. at() throws for a fourth peer.
constexpr std::array PEER_NAMES{"Ann", "Ben", "Cleo"};

} // namespace

OnlineMatch::OnlineMatch(StageDriver& driver, test_server::GameServer& server, const MatchSetup& setup)
    : driver_(driver) {
    // The server counts on from its last id: 776 here makes seat 0 create session 777, which the
    // others join by that number.
    server.data()->lastSessionId = setup.sessionId - 1;
    for (int seat = 0; seat < setup.options.numPlayers; ++seat) {
        const bool mine = seat == setup.mySeat;
        RemotePeer player(server, mine ? "Tom" : PEER_NAMES.at(peers.size()));
        if (seat == 0)
            player.create(setup.options);
        else
            player.join(setup.sessionId);
        player.activate();
        // This RemotePeer only takes the seat and isn't kept in peers, so playUntil() makes no
        // moves for the app's own player.
        if (mine)
            Authentication::signOn(false, player.account().email, player.account().password);
        else
            peers.push_back(player);
    }

    Session::setInstance(make<Session>());
    Session::instance()->id = setup.sessionId;
    make<online::SessionGetRequest>()->start();
    driver.waitUntil([] { return Session::instance()->full(); });
    table::GameMode::navigateToGame(table::GameMode::START_ONLINE_GAME);
    driver.settle();
}

bool OnlineMatch::playUntil(const std::function<bool()>& condition) {
    // The condition is tested first, so that no peer moves once it holds. After the moves the
    // answer is still false, as their effect on the app shows only in a later round.
    const auto playAndTest = [&] {
        if (condition())
            return true;
        for (RemotePeer& peer : peers)
            peer.playIfDue();
        return false;
    };
    return driver_.waitUntil(playAndTest, 5min);
}

void OnlineMatch::finish(const std::vector<int>& stockCardsLeft, const std::function<void()>& overTheAdvert) {
    driver_.waitUntil([] { return game::PlayerSet::instance().activePlayer() != nullptr; });
    finishGame(stockCardsLeft);
    if (overTheAdvert)
        overTheAdvert();
    openScreen<online::OnlineGameOver>(driver_);
}

} // namespace fennick::tools
