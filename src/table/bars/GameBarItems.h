#pragma once

// The items of the in-game bars.

#include "toolkit/bars/MenuItem.h"

namespace fennick::table {

class BackItem final : public toolkit::MenuItem {
public:
    explicit BackItem(toolkit::BarAlignment alignment);
};

class MuteItem final : public toolkit::MenuItem {
public:
    MuteItem(toolkit::BarAlignment alignment, bool muted);

    void updateSymbolAndText(bool muted);
};

class UndoLastMoveItem final : public toolkit::MenuItemWithCounterSticker {
public:
    explicit UndoLastMoveItem(toolkit::BarAlignment alignment);

    /// Shows the tokens left, even none. An unlimited stock has no counter.
    void updateCounterSticker(int count) override;
};

} // namespace fennick::table
