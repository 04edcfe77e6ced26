// The base of the tests at an online table. The app plays against remote peers, which wait until they are told to act.
#pragma once

#include "online-match/OnlineMatch.h"
#include "online/session/Session.h"
#include "support/AppFixture.h"
#include "table/play/Game.h"
#include "tables/TablePlayer.h"
#include "toolkit/placements/InterstitialAdHandler.h"

namespace fennick::online {

class OnlineGameFixture : public test::AppFixture {
protected:
    static constexpr auto CREATE_ACTIVITY = "/activities/createActivity";
    static constexpr auto GET_ACTIVITY = "/activities/getActivity";
    static constexpr auto CREATE_MESSAGE = "/chats/createMessage";
    static constexpr auto GET_MESSAGE = "/chats/getMessage";
    static constexpr auto REMOVE_SESSION = "/sessions/removeSession";

    static constexpr auto ABORTED = "The game has been aborted!";
    static constexpr auto CONNECTION_PROBLEM = "There was a problem with the server connection!";

    OnlineGameFixture() {
        toolkit::InterstitialAdHandler::setClassType([](const QString& unit, display::Element& owner) {
            return make<toolkit::InterstitialAdHandler>(unit, owner); // It skips its advert.
        });
        navigator();
        player.waitUntil = [this](const auto& condition) { return match->playUntil(condition); };
    }

    /// Returns when the first player is to move.
    void begin(const tools::MatchSetup& setup) {
        match.emplace(*this, server, setup);
        ASSERT_TRUE(waitUntil([this] { return player.myTurn() || !server.requests(GET_ACTIVITY).empty(); }));
    }
    // In the default session, seat 0 starts.
    void beginInMyTurn() { begin({.mySeat = 0}); }
    void beginInAnnsTurn() { begin({.mySeat = 1}); }

    tools::RemotePeer& ann() { return match->peers.front(); }
    static game::RanvelPlayer& seat(int index) { return *game::PlayerSet::instance().getPlayerAt(index); }
    std::size_t count(const char* route) { return server.requests(route).size(); }

    /// The texts of the open pop-ups that are equal to this one.
    int timesShown(const QString& text) {
        wait(1s);
        return static_cast<int>(texts(&stage().popUpLayer()).count(text));
    }

    bool pollsHaveStopped() {
        const auto polls = [this] { return count(GET_ACTIVITY) + count(GET_MESSAGE); };
        const auto before = polls();
        wait(10s);
        return polls() == before;
    }

    std::optional<tools::OnlineMatch> match;
    tools::TablePlayer player{*this};
};

} // namespace fennick::online
