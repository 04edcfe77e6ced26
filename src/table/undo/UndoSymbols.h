#pragma once

// The undo tokens as symbols: coloured when held, grey when missing.

#include "display/elements/Group.h"
#include "platform/core/Clock.h"

namespace fennick::display {
class Rect;
}

namespace fennick::table {

class UndoSymbol final : public display::Group {
public:
    /// The first token has order 0.
    explicit UndoSymbol(int order);

    [[nodiscard]] int order() const { return order_; }
    [[nodiscard]] bool equipped() const;

    /// In a stack a white outline sets the symbol off from those behind it.
    void setStacked(bool stacked);
    void setBackgroundFilling();

    /// Both wait until the symbols of lower order have had their turn.
    void fadeIn(Milliseconds duration);
    void startFlashing();

private:
    int order_;
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<display::Group> foreground_;
};

/// One symbol for each token of a full stock.
class UndoSymbolsGroup final : public display::Group {
public:
    UndoSymbolsGroup();

    /// By order.
    [[nodiscard]] const std::vector<std::shared_ptr<UndoSymbol>>& symbols() const { return symbols_; }

    /// A stack in landscape, a row in portrait.
    void resize();

private:
    std::vector<std::shared_ptr<UndoSymbol>> symbols_;
};

} // namespace fennick::table
