#pragma once

// The bar of an online game: Back, Chat and Mute.

#include "table/bars/GameBar.h"

namespace fennick::toolkit {
class CirclesInRow;
}

namespace fennick::online {

/// Counts the unread messages on its badge. The circles in its pictogram show that the server still answers.
class ChatItem final : public toolkit::MenuItemWithCounterSticker {
public:
    explicit ChatItem(toolkit::BarAlignment alignment);

    /// Shows the count, and moves the circles on by one phase.
    void updateSymbol(int count);

private:
    void initialize() override;
    void onUpdateComplete() override;

    std::shared_ptr<toolkit::CirclesInRow> busyIndicator_;
};

class OnlineGameBar final : public table::GameBar {
public:
    [[nodiscard]] ChatItem& chatItem() const { return *chatItem_; }

    void enableItemsPermanently() override;

private:
    void createAndAddItems() override;

    std::shared_ptr<ChatItem> chatItem_;
};

} // namespace fennick::online
