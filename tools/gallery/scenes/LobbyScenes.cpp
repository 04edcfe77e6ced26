/*
 * Drives the online lobby and the end of online games on a studio stage, against a server embedded
 * in the same process. Except when signed off, a lobby scene starts the server and signs on before
 * it opens the screen, and remote peers act as the other players. The result scenes bring a match
 * to its end instead. Waits give the server's answers time to reach the screen.
 */
#include "accounts/Authentication.h"
#include "app-state/AppState.h"
#include "display/controls/Scroller.h"
#include "gallery/Scene.h"
#include "online-match/OnlineMatch.h"
#include "online/lobby/SessionTable.h"
#include "online/lobby/StartGameTaskManager.h"
#include "online/lobby/StartOnlineGame.h"
#include "online/session/Session.h"
#include "test-server/EmbeddedServer.h"
#include "toolkit/buttons/ActionButtons.h"

namespace fennick::gallery {

namespace {

using online::SessionTable;
using online::StartOnlineGame;
using test_server::EmbeddedServer;
using tools::RemotePeer;

void signOn(Studio& studio, EmbeddedServer& server) {
    const auto& account = server.data()->addAccount({.email = "tom@example.test", .userName = "Tom"});
    // The password is not set above, so it is read back from the account that the server returned.
    accounts::Authentication::signOn(false, account.email, account.password);
    studio.wait(1s);
}

const Scene lobby("lobby", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    signOn(studio, server);
    server.data()->lastSessionId = 776;
    RemotePeer ann(server, "Annabelle");
    // Ann is kept in a variable because she has to leave later; the peer below is a temporary that
    // ends with its statement.
    const std::uint32_t id = ann.create({.numPlayers = 4, .descendingSequences = true});
    RemotePeer(server, "A very long name that no row of a phone can hold").create({.numReserveCards = 10});

    const auto screen = tools::openScreen<StartOnlineGame>(studio);
    studio.wait(1s);
    studio.shoot("lobby");

    const auto join = studio.findId(SessionTable::BUTTON_JOIN + QString::number(id));
    // The shot of the foot may move the joining button out of view, so it is scrolled back and
    // left to settle before the tap.
    screen->contentContainer().scrollToTheBottom();
    studio.shoot("lobby-foot");
    studio.scrollTo(*join);
    studio.settle();
    studio.tap(join);
    studio.wait(6s);
    studio.shoot("lobby-joined");

    // Ann created the session that this device has joined, and her leaving leads to the error in
    // the next shot.
    ann.leave();
    studio.wait(1s);
    studio.shoot("lobby-error");
});

/// Ann has taken no notice of the full session.
const Scene lobbyNobodyCame("lobby-nobody-came", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    signOn(studio, server);
    RemotePeer ann(server, "Annabelle");
    const std::uint32_t id = ann.create();
    tools::openScreen<StartOnlineGame>(studio);
    studio.wait(1s);
    studio.scrollAndTap(studio.findId(SessionTable::BUTTON_JOIN + QString::number(id)));
    // Outlasts the patience of the start by two seconds, so that the wait for Ann has run out when
    // the scene ends.
    studio.wait(online::StartGameTaskManager::START_PATIENCE + 2s);
});

const Scene lobbyUnreachable("lobby-unreachable", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    signOn(studio, server);
    // Injected only after sign-on, which needs a server that answers.
    server.inject(test_server::Fault::unavailable());
    tools::openScreen<StartOnlineGame>(studio);
    studio.wait(5s);
});

const Scene lobbySignedOff("lobby-signed-off", [](Studio& studio) {
    tools::loadAppState(studio);
    tools::openScreen<StartOnlineGame>(studio);
    studio.wait(1s);
});

// Takes one number of stock cards for each seat, so {2, 0, 4, 5} makes a match of four. The seat
// with 0 has won.
void showResult(Studio& studio, const QString& subject, const std::vector<int>& stockCards) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    tools::navigatorOf(studio);
    tools::OnlineMatch match(studio, server, {.options = {.numPlayers = static_cast<int>(stockCards.size())}});
    match.finish(stockCards);
    auto& peers = match.peers;
    for (RemotePeer& peer : peers)
        peer.bookResult();
    studio.wait(15s);
    studio.shoot(subject);

    peers.front().playAgain();
    studio.tap(studio.find<toolkit::PlayAgainButton>());
    studio.wait(1s);
    // With {0, 4} there is a single peer, who is ready already, so nobody is left to withdraw and
    // the function ends here.
    if (peers.size() < 2)
        return;
    studio.shoot("online-play-again");
    // A player who leaves instead ends the wait for everybody: the table shows who was not ready.
    peers.back().leave();
    studio.wait(3s);
    studio.shoot("online-play-again-withdrawn");
}

// Another player leaves the result: the game stands, and "Play again" is withdrawn.
const Scene leftByAnother("online-left-by-another", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    tools::navigatorOf(studio);
    tools::OnlineMatch match(studio, server, {.options = {.numPlayers = 3}});
    match.finish({0, 2, 4});
    for (RemotePeer& peer : match.peers)
        peer.bookResult();
    studio.wait(15s);
    // Leaves only after the wait, when the result is on the screen.
    match.peers.back().leave();
    studio.wait(5s);
});

const Scene won("online-won", [](Studio& studio) { showResult(studio, "online-won", {0, 4}); });
// The session was reset before the screen, so that this device had no seat in the game.
const Scene withoutSeat("online-without-seat", [](Studio& studio) {
    tools::loadAppState(studio);
    EmbeddedServer server;
    tools::navigatorOf(studio);
    tools::OnlineMatch match(studio, server, {.options = {.numPlayers = 3}, .mySeat = 1});
    match.finish({0, 2, 4}, [] { online::Session::instance()->reset(); });
    studio.wait(5s);
    studio.shoot("online-without-seat");
});
const Scene lost("online-lost", [](Studio& studio) { showResult(studio, "online-lost", {2, 0, 4, 5}); });

} // namespace

} // namespace fennick::gallery
