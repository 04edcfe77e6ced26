// An online table with its bar, the chat, and the pop-ups of a game that loses its server.

#include "app-state/AppState.h"
#include "gallery/Scene.h"
#include "online-match/OnlineMatch.h"
#include "online/chat/OnlineGameBar.h"
#include "test-server/EmbeddedServer.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/forms/ChatTextInputArea.h"

namespace fennick::gallery {

namespace {

const Scene onlineGame("online-game", [](Studio& studio) {
    tools::loadAppState(studio);
    test_server::EmbeddedServer server;
    tools::navigatorOf(studio);
    // With this device in seat 1 of four, the three peers fill the other seats.
    tools::OnlineMatch match(studio, server, {.options = {.numPlayers = 4}, .mySeat = 1});
    match.peers[0].say("Hello everybody!");
    match.peers[1].say("Good luck. I have lost three games in a row today, so this one has to be mine.");
    match.peers[2].say("Hi");
    studio.wait(21s);
    studio.shoot("online-game");

    studio.tap(studio.find<online::ChatItem>());
    // The tap on the chat item opens the chat; this one puts the focus in the field before
    // anything is typed.
    studio.tap(studio.find<toolkit::ChatTextInputArea>());
    studio.type("We shall see about that");
    studio.wait(1s);
    studio.shoot("online-game-chat-typing");
    studio.tap(studio.find<toolkit::SendMessageButton>());
    studio.wait(1s);
    studio.shoot("online-game-chat");

    // The fault comes after the message is sent, so that the chat shots are taken with a working
    // server.
    server.inject(test_server::Fault::unavailable());
    studio.wait(10s);
    studio.shoot("online-game-outage");
    // The button belongs to the pop-up of the outage, so the ten seconds above must be long enough
    // for it to appear.
    studio.tapText("Cancel");
    studio.wait(10s);
    studio.shoot("online-game-aborted");
});

} // namespace

} // namespace fennick::gallery
