// Puts the app at an online table without going through the lobby: it signs on as "Tom", fills a session of the test
// server with remote peers, and opens the game. The app's state has to be loaded, and the stage to have a navigator.
#pragma once

#include "driver/StageDriver.h"
#include "online-match/RemotePeer.h"

namespace fennick::tools {

struct MatchSetup {
    game::GameOptions options;
    int mySeat = 0;
    std::uint32_t sessionId = 777;
};

class OnlineMatch {
public:
    OnlineMatch(StageDriver& driver, test_server::GameServer& server, const MatchSetup& setup = {});

    /// Lets time pass, and the peers play, until the condition holds. Returns whether it did.
    bool playUntil(const std::function<bool()>& condition);
    /// Cuts the game short with these stock piles left, and opens the result screen without an advert; what happens
    /// over the advert is `overTheAdvert`.
    void finish(const std::vector<int>& stockCardsLeft, const std::function<void()>& overTheAdvert = {});

    /// "Ann", "Ben" and "Cleo", as far as there are seats, in seat order.
    std::vector<RemotePeer> peers;

private:
    StageDriver& driver_;
};

} // namespace fennick::tools
