/*
 * Holds the layout and the card skins at one common size, and translates between the model's moves
 * and players and the piles and areas that show them. It comes to life in steps: the layout and
 * skin exist from initialize(), fit() gives them a size, and build() fills them and adds the bar
 * and the dragging. The bar's pointer therefore also tells whether the table has been built.
 * TurnLoop and Game switch the input on and off here as the turn passes.
 */
#include "table/play/GameTable.h"

#include "game/players/PlayerSet.h"
#include "table/bars/GameBar.h"
#include "table/controllers/IGameController.h"
#include "table/layout/GameLayout.h"
#include "table/play/DragAndDrop.h"
#include "table/undo/UndoLastMoveManager.h"

namespace fennick::table {

using game::ActivityType;
using game::PlayerSet;
using game::RanvelPlayer;

void GameTable::initialize() {
    // The table follows the content area, and must never push against it.
    setIncludeInLayout(false);
    layout_ = add<GameLayout>();
    skin_ = add<GameSkin>(controller_);
}

void GameTable::fit(QSizeF size) {
    if (size == skin_->size())
        return;
    // A card in the hand goes back first, since its grip and position were measured on the table's
    // old size.
    if (dragAndDrop_)
        dragAndDrop_->cancelDrag();
    setSize(size);
    layout_->setSize(size);
    skin_->setSize(size);
    // Before build() the size is merely noted; there is nothing to lay out yet.
    if (bar_) {
        layout_->resize();
        skin_->resize();
    }
}

void GameTable::build(IGameView& view) {
    layout_->create();
    skin_->create(layout_);
    bar_ = controller_->newInstanceOfGameBar();
    skin_->addGameBar(bar_);
    bar_->addEventListeners();
    dragAndDrop_ = make<DragAndDrop>(*skin_, view);
}

void GameTable::stop() {
    inputEnabled_ = false;
    // Null before build() and after the first stop(), so the bar exists whenever this branch runs.
    if (const auto dragAndDrop = std::exchange(dragAndDrop_, nullptr)) {
        dragAndDrop->dispose();
        bar_->removeEventListeners();
    }
}

std::shared_ptr<DeckSkin> GameTable::startOf(const game::Move& move, const RanvelPlayer& player) const {
    const PlayerSkin& skins = skin_->skinOf(player);
    if (move.type == ActivityType::PLAYER_DISCARDS_RESERVECARD_TO_SEQUENCE)
        return skins.reserve;
    if (move.type == ActivityType::PLAYER_DISCARDS_HELPCARD_TO_SEQUENCE)
        return skins.helpDecks.at(move.fromIndex);
    return skins.handCards.at(move.fromIndex);
}

std::shared_ptr<DeckSkin> GameTable::endOf(const game::Move& move, const RanvelPlayer& player) const {
    // Only a move onto a discard pile ends the turn; the others go to the building piles that all
    // players share.
    if (move.endsTurn())
        return skin_->skinOf(player).helpDecks.at(move.toIndex);
    return skin_->commonSkin().sequences.at(move.toIndex);
}

PlayerLayout& GameTable::areaOf(const RanvelPlayer& player) const {
    return *layout_->playerLayouts().at(player.repository.index);
}

void GameTable::redraw() {
    skin_->updateAllPlayers();
    skin_->updateCommonDecks();
    activate(*PlayerSet::instance().activePlayer());
}

void GameTable::activate(const RanvelPlayer& player) {
    areaOf(player).activate();
    skin_->skinOf(player).activate();
}

void GameTable::deactivate(const RanvelPlayer& player) {
    areaOf(player).deactivate();
    skin_->skinOf(player).deactivate();
}

void GameTable::showHourglass(bool busy) {
    // In another player's turn this does nothing, so callers need not ask whose turn it is.
    if (controller_->isMyTurn())
        areaOf(*PlayerSet::instance().activePlayer()).setSymbolDependingOnBusyness(busy);
}

void GameTable::enableInput() {
    inputEnabled_ = true;
    showHourglass(false);
    bar_->enablePermittedItems(UndoLastMoveManager::undoingDuringTheGameIsPossible());
    // The first skin is enabled whoever is active, so call this in the local player's turn only.
    skin_->playerSkins().front().enable();
}

void GameTable::disableInput() {
    inputEnabled_ = false;
    showHourglass(true);
    bar_->disablePermittedItems();
    skin_->playerSkins().front().disable();
}

} // namespace fennick::table
