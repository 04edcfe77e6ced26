/*
 * Plays the server and the other players around the app: it spoils coming requests, lets a peer
 * misbehave and moves the peers on to where the app needs them. Each call works out what to do
 * from the server's data and the app's state, and no plan is kept from one call to the next.
 * Without a session joined by the app, a peer offers one; otherwise each peer attends to the
 * joined one.
 */
#include "autoplay/monkey/Network.h"

#include "accounts/Authentication.h"
#include "autoplay/monkey/Dice.h"
#include "online/results/OnlineGameOver.h"
#include "online/session/Session.h"
#include "tables/TablePlayer.h"

namespace fennick::tools {

using game::GameOptions;
using test_server::Account;
using test_server::Fault;

namespace {

constexpr int OUTAGE_REQUESTS = 40;

} // namespace

Network::Network(test_server::GameServer& server, Dice& dice) : server_(server), dice_(dice) {
    // Whoever played with an earlier launch has gone.
    server.data()->sessions.clear();
    // One peer fewer than the most players, as the app's user takes a seat too. accountForForm()
    // goes by the prefix "Peer" to leave these accounts out.
    for (int peer = 1; peer < GameOptions::MAX_PLAYERS; ++peer)
        peers_.emplace_back(server, u"Peer%1"_qs.arg(server.data()->lastAccountId));
}

void Network::injectFault() {
    const Fault fault =
        dice_.oneOf({Fault::unavailable(), Fault::refuse(), Fault::dropReply(), Fault::delay(2s), Fault::delay(1min),
                     Fault::answer({}), Fault::answer("id:0\nEND"), Fault::answer("<html>Bad gateway</html>")});
    // One fault in four becomes an outage of 40 requests, and the others hit a single one.
    server_.inject(fault, {}, dice_.chance(0.25) ? OUTAGE_REQUESTS : 1);
}

void Network::misbehave() {
    const test_server::Session* session = joinedSession();
    RemotePeer& peer = peers_.front();
    // Only the first peer misbehaves, and only while it sits in the app's session.
    if (!session || !session->seats(peer.id()))
        return;
    // Of a hundred calls, about ninety send a message, five a move and five end the peer's stay.
    if (dice_.chance(0.9)) {
        peer.say(dice_.oneOf({u"Well played"_qs, u"<b>END</b>\n\U0001F98A"_qs, QString(500, u'W'), QString()}));
    } else if (dice_.chance(0.5)) {
        // Both indexes can come out as -1, which is no position in any list.
        peer.send({.type = static_cast<game::ActivityType>(dice_.between(0, 9)),
                   .fromIndex = dice_.between(-1, 5),
                   .toIndex = dice_.between(-1, 4)});
    } else {
        peer.leave();
    }
}

void Network::cooperate() {
    const test_server::Session* session = joinedSession();
    if (!session)
        return offerSession();
    // The app would rightly wait for ever for an account that it has used earlier and left in the session.
    if (!std::ranges::all_of(session->players, std::bind_front(&Network::present, this))) {
        // Passes a copy of the id, as the original lies in the record that is being erased. The
        // session pointer is dead afterwards, hence the return.
        server_.data()->sessions.erase(std::uint32_t{session->id});
        return;
    }
    for (RemotePeer& peer : peers_)
        attend(peer, *session);
}

const test_server::Session* Network::joinedSession() const {
    const auto joined = online::Session::instance();
    return joined ? server_.data()->findSession(joined->id) : nullptr;
}

bool Network::present(std::uint32_t accountId) const {
    // Known are the account that the app uses now and the peers. Anyone else in a session will
    // never make a move.
    return accountId == accounts::Authentication::userAccount().id ||
           std::ranges::find(peers_, accountId, &RemotePeer::id) != peers_.end();
}

void Network::offerSession() {
    const test_server::Session* offered = server_.data()->findSession(peers_.front().sessionId());
    // An offer with a free seat stays open, so repeated calls do not pile up sessions.
    if (offered && !offered->full())
        return;
    peers_.front().create({.numPlayers = dice_.oneOf({2, 2, 3, 4}),
                           .numReserveCards = GameOptions::MIN_RESERVE_CARDS,
                           .descendingSequences = dice_.chance(0.5)});
}

void Network::attend(RemotePeer& peer, const test_server::Session& session) {
    const bool seated = session.seats(peer.id());
    if (!seated && session.full())
        return;
    // The server's seat and the peer's own session id must agree. If either is missing, the peer
    // joins again before it does anything else.
    if (!seated || peer.sessionId() != session.id)
        return peer.join(session.id);
    if (TablePlayer::game())
        return peer.playIfDue();

    // No game is on the table from here on. Away from the results, an inactive peer activates
    // itself. On the results, an active one books while the moves are still there, and an inactive
    // one plays again once they are cleared. In the other cases the peer waits.
    const bool active = peer.account().state == Account::ACTIVE;
    if (!display::ViewNavigator::current()->activeViewAs<online::OnlineGameOver>()) {
        if (!active)
            peer.activate();
    } else if (session.activities.empty()) {
        // The app's wish to play again has cleared the moves.
        if (!active)
            peer.playAgain();
    } else if (active) {
        peer.bookResult();
    }
}

} // namespace fennick::tools
