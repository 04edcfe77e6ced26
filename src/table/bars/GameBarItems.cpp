/*
 * Gives the items of the in-game bars their symbols and translated texts, and keeps the Mute item
 * and the undo counter up to date when their state changes.
 */
#include "table/bars/GameBarItems.h"

#include "accounts/UndoLastMoveSet.h"
#include "foundation/localization/Localization.h"

namespace fennick::table {

using namespace toolkit;

namespace {

Symbol muteSymbol(bool muted) {
    return muted ? Symbols::SOUND_OFF : Symbols::SOUND_ON;
}

QString muteText(bool muted) {
    return muted ? translate("Mute on") : translate("Mute off");
}

} // namespace

BackItem::BackItem(BarAlignment alignment) : MenuItem(Symbols::LEFT_ARROW, alignment, translate("Back")) {}

MuteItem::MuteItem(BarAlignment alignment, bool muted) : MenuItem(muteSymbol(muted), alignment, muteText(muted)) {}

// Symbol and text come from the same flag through the helpers that the constructor uses, so the
// two cannot disagree.
void MuteItem::updateSymbolAndText(bool muted) {
    setSymbolSource(muteSymbol(muted));
    label()->setText(muteText(muted));
}

UndoLastMoveItem::UndoLastMoveItem(BarAlignment alignment)
    : MenuItemWithCounterSticker(Symbols::UNDO, alignment, translate("Undo")) {}

// With infinite tokens the sticker is left untouched. The colour depends on the count, so it is
// set anew with each update.
void UndoLastMoveItem::updateCounterSticker(int count) {
    if (accounts::UndoLastMoveSet::infinite())
        return;
    counterSticker()->unit = MultiplicatorCircle::multiplicationUnit();
    counterSticker()->showCount(count);
    counterSticker()->setBackgroundColor(MultiplicatorCircle::colorFor(count));
    showCounterSticker();
}

} // namespace fennick::table
