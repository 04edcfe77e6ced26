// The game view in play.

#include "app-state/AppState.h"
#include "gallery/Scene.h"
#include "table/controllers/GameMode.h"
#include "tables/TablePlayer.h"

namespace fennick::gallery {

namespace {

using table::GameMode;

// Plays a real game against the computer and takes pictures during the deal, in the middle of a
// drag and after an undo. The player helper chooses the moves and waits for the turn.
const Scene inPlay("game", [](Studio& studio) {
    tools::loadAppState(studio);
    tools::navigatorOf(studio);
    GameMode::navigateToGame(GameMode::START_GAME_VS_NON_HUMAN);
    studio.wait(4500ms);
    studio.shoot("game-dealing");

    tools::TablePlayer player(studio);
    // Ends after 20 moves, or earlier when awaitTurn reports that no further turn comes.
    for (int move = 0; move < 20 && player.awaitTurn(); ++move)
        player.play(player.nextMove());
    player.awaitTurn();
    const auto stroke = player.strokeOf(player.nextMove());
    // Stops an eighth of the way short of the target: a stroke from 0 to 80 pauses at 70, with the
    // card still held.
    const QPointF nearTarget = stroke.to + (stroke.from - stroke.to) / 8;
    studio.press(stroke.from);
    studio.moveTo(nearTarget);
    studio.shoot("game-dragging");

    studio.moveTo(stroke.to);
    studio.release(stroke.to);
    player.awaitTurn();
    studio.tapText("Undo");
    studio.wait(1100ms);
    studio.shoot("game-undo");
});

} // namespace

} // namespace fennick::gallery
