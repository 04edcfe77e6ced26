/*
 * Shows the pop-ups of the table and the undo control without a game being played. The three
 * pop-up scenes make their pop-up and pass it to showOverTable, which lays a cloth with a game bar
 * under it. The undo scene puts its controls on a plain page instead.
 */
#include "accounts/Authentication.h"
#include "gallery/Scene.h"
#include "table/bars/GameBar.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/looks/PlayerLookSet.h"
#include "table/popups/AbortOrContinueGame.h"
#include "table/popups/EarnUndoLastMoves.h"
#include "table/popups/NextPlayer.h"
#include "table/undo/UndoLastMoveControl.h"

namespace fennick::gallery {

namespace {

using namespace table;

void showOverTable(Studio& studio, const std::shared_ptr<display::Callout>& popup) {
    const auto cloth = studio.stage().addElement(GamblingTableColorSet::createBackgroundGroup());
    cloth->add<GameBarVsNonHuman>()->enableItemsPermanently();
    popup->open(*cloth, true);
    studio.wait(1s);
}

const Scene nextPlayer("popup-next-player", [](Studio& studio) {
    // A copy, so that naming the player does not change the look in the set.
    PlayerLook look = PlayerLookSet::activePlayerLooks()[1];
    look.playerName = look.name();
    const auto popup = make<NextPlayer>();
    popup->setPlayerLook(look);
    showOverTable(studio, popup);
});

const Scene abortGame("popup-abort-game", [](Studio& studio) { showOverTable(studio, make<AbortOrContinueGame>()); });

const Scene earnUndo("popup-earn-undo", [](Studio& studio) {
    accounts::UndoLastMoveSet::setMaxItems(3);
    showOverTable(studio, make<EarnUndoLastMoves>(true));
});

const Scene undoStock("undo-stock", [](Studio& studio) {
    accounts::UndoLastMoveSet::setMaxItems(3);
    const auto page = studio.addPage();
    // Adds a control, then takes one item away: the first is made before any removal, the last
    // after three.
    for (int spent = 0; spent <= 3; ++spent) {
        page->add<UndoLastMoveControl>();
        accounts::Authentication::userAccount().undoLastMoveSet.removeItem();
    }
});

} // namespace

} // namespace fennick::gallery
