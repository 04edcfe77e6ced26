#pragma once

// The bars on the game table. A bar decides which items it holds and which of them each switch affects; the controller
// gives the items their tasks, and the view throws the switches as the turns go.

#include "table/bars/GameBarItems.h"
#include "toolkit/bars/GameBarBase.h"

namespace fennick::table {

/// Back and Mute: the bar of a game on one device, and the base of the others.
class GameBar : public toolkit::GameBarBase {
public:
    GameBar();

    [[nodiscard]] BackItem& backItem() const { return *backItem_; }
    [[nodiscard]] MuteItem& muteItem() const { return *muteItem_; }

    /// Once the game is ready.
    virtual void enableItemsPermanently();
    /// Whenever the human may move, and may no longer.
    virtual void enablePermittedItems(bool /*undoPossible*/ = false) {}
    virtual void disablePermittedItems() {}

protected:
    void createAndAddItems() override;

    /// Adds a disabled item of a subclass between Back and Mute.
    template <class Item>
    std::shared_ptr<Item> insertItem() {
        auto item = addElementAt(make<Item>(alignment()), indexOf(muteItem_.get()));
        item->setEnabled(false);
        return item;
    }

private:
    std::shared_ptr<BackItem> backItem_;
    std::shared_ptr<MuteItem> muteItem_;
};

/// Back, Undo and Mute. Only Mute works during the computer's turns.
class GameBarVsNonHuman final : public GameBar {
public:
    [[nodiscard]] UndoLastMoveItem& undoItem() const { return *undoItem_; }

    /// Shows the current account's undo tokens.
    void updateUndoItem();

    void enableItemsPermanently() override;
    void enablePermittedItems(bool undoPossible = false) override;
    void disablePermittedItems() override;

private:
    void createAndAddItems() override;

    std::shared_ptr<UndoLastMoveItem> undoItem_;
};

} // namespace fennick::table
