/*
 * Fills the bar of the game table and switches its items on and off. Items start disabled and wait
 * for the enable methods.
 */
#include "table/bars/GameBar.h"

#include "accounts/Authentication.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/media/CardSoundSet.h"

namespace fennick::table {

GameBar::GameBar() : GameBarBase(GamblingTableColorSet::instance().gameBarColor) {}

void GameBar::createAndAddItems() {
    GameBarBase::createAndAddItems();
    backItem_ = add<BackItem>(alignment());
    muteItem_ = add<MuteItem>(alignment(), CardSoundSet::mutedSound());
    backItem_->setEnabled(false);
    muteItem_->setEnabled(false);
}

void GameBar::enableItemsPermanently() {
    backItem_->setEnabled(true);
    muteItem_->setEnabled(true);
}

// The base has to run first, since insertItem() looks up the position of the Mute item.
// updateUndoItem() comes last because it uses undoItem_.
void GameBarVsNonHuman::createAndAddItems() {
    GameBar::createAndAddItems();
    undoItem_ = insertItem<UndoLastMoveItem>();
    updateUndoItem();
}

void GameBarVsNonHuman::updateUndoItem() {
    undoItem_->updateCounterSticker(
        static_cast<int>(accounts::Authentication::userAccount().undoLastMoveSet.numItems()));
}

// Leaves out the base version on purpose of the turn order: Back stays disabled until
// enablePermittedItems().
void GameBarVsNonHuman::enableItemsPermanently() {
    muteItem().setEnabled(true);
}

void GameBarVsNonHuman::enablePermittedItems(bool undoPossible) {
    backItem().setEnabled(true);
    undoItem_->setEnabled(undoPossible);
}

void GameBarVsNonHuman::disablePermittedItems() {
    backItem().setEnabled(false);
    undoItem_->setEnabled(false);
}

} // namespace fennick::table
