/*
 * Adds a chat item to the game bar; each updateSymbol() call sets its count and moves its circles
 * on.
 */
#include "online/chat/OnlineGameBar.h"

#include "foundation/localization/Localization.h"
#include "toolkit/animations/CirclesInRow.h"

namespace fennick::online {

ChatItem::ChatItem(toolkit::BarAlignment alignment)
    : MenuItemWithCounterSticker(toolkit::Symbols::CHAT, alignment, translate("Chat")) {}

void ChatItem::initialize() {
    MenuItemWithCounterSticker::initialize();
    // Inserted at the badge's index, which puts the circles directly before the badge among the
    // item's children.
    busyIndicator_ = addElementAt(make<toolkit::CirclesInRow>(), indexOf(counterSticker()));
    // Outside the layout, the circles take no room from the item's other parts, and
    // onUpdateComplete() has to place them itself.
    busyIndicator_->setIncludeInLayout(false);
    busyIndicator_->setVerticalPadding(dp(10));
}

void ChatItem::onUpdateComplete() {
    MenuItemWithCounterSticker::onUpdateComplete();
    busyIndicator_->setPosition(horizontalPadding(), verticalPadding());
}

void ChatItem::updateSymbol(int count) {
    busyIndicator_->toggle();
    updateCounterSticker(count);
}

void OnlineGameBar::createAndAddItems() {
    GameBar::createAndAddItems();
    chatItem_ = insertItem<ChatItem>();
}

void OnlineGameBar::enableItemsPermanently() {
    GameBar::enableItemsPermanently();
    chatItem_->setEnabled(true);
}

} // namespace fennick::online
