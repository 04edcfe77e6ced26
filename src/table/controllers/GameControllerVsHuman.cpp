/*
 * Controls a game of several people on one device by putting a pop-up between two turns. The turn
 * passes in two steps: changeActivePlayer() opens the pop-up for the next player, and its callback
 * runs the base version, which activates that player.
 */
#include "table/controllers/GameControllerVsHuman.h"

#include "display/navigation/Callout.h"
#include "game/players/PlayerSet.h"
#include "table/controllers/GameMode.h"
#include "table/looks/PlayerLookSet.h"
#include "table/popups/NextPlayer.h"
#include "toolkit/frame/ViewContainerBase.h"

namespace fennick::table {

using namespace game;

void GameControllerVsHuman::initialize() {
    nextPlayerCallout_ = make<NextPlayer>();
}

RanvelPlayer* GameControllerVsHuman::playerInDragAndDropArea() const {
    return PlayerSet::instance().activePlayer();
}

// When the turn ends, the cards of the player who is still active turn face down too.
bool GameControllerVsHuman::faceUpHandCardsOf(const RanvelPlayer& player, bool turnEnds) const {
    return player.isActive && !turnEnds;
}

display::ViewFactory GameControllerVsHuman::gameOverClassType() const {
    return GameMode::factories().gameOverVsHuman;
}

// The options have to be filled first, because the base makes the card controller from them.
void GameControllerVsHuman::initializeCardsDependingOnGameOptions(bool continueGame) {
    GameOptions::instantiate(false).determineFromSettings();
    GameControllerBase::initializeCardsDependingOnGameOptions(continueGame);
}

std::shared_ptr<RanvelPlayer> GameControllerVsHuman::createPlayer(int order) {
    labelSeat(order, lookOfSeat(order).name(), toolkit::Symbols::PLAYER);
    return make<RanvelPlayer>();
}

void GameControllerVsHuman::changeActivePlayer() {
    IGameView* view = activeView();
    if (!view)
        return;
    // Opened over the abort question, the next player's pop-up would hide its "Continue".
    if (display::Callout* question = view->abortOrContinueGame()) {
        // A true answer ends the matter here. False, or no answer, runs the method again, which
        // checks the view and the question afresh.
        question->addEventListener(display::PopUpEvent::CLOSE, this, [this](const display::PopUpEvent& answer) {
            if (!answer.dataOr(false))
                changeActivePlayer();
        });
        return;
    }
    const PlayerSet& players = PlayerSet::instance();
    // The next player is looked up but not yet activated; the current one stays active while the
    // pop-up is open.
    const int next = players.getSubsequentPlayerAt(players.activePlayer()->order)->order;
    nextPlayerCallout_->setPlayerLook(lookOfSeat(next));
    // The callback names the base version explicitly, since a plain call would come back here and
    // open the pop-up again.
    view->viewContainerBase().openPopup(nextPlayerCallout_,
                                        {this, [this] { GameControllerBase::changeActivePlayer(); }});
}

} // namespace fennick::table
