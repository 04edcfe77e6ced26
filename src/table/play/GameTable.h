#pragma once

// The table in the game view: the layout, the cards over it, the bar, and the input that they take.

#include "table/skins/GameSkin.h"

namespace fennick::game {
struct Move;
}

namespace fennick::table {

class DragAndDrop;
class GameBar;
class IGameController;
class IGameView;
class PlayerLayout;

class GameTable final : public display::Group {
public:
    /// A move of any player has run its course, flash and clearing included, and the table shows the model again.
    static constexpr EventType<> MOVE_COMPLETE{"moveComplete", Bubbles::YES};

    explicit GameTable(std::shared_ptr<IGameController> controller) : controller_(std::move(controller)) {}

    /// Takes a size, whether it is shown or not. A card that is being dragged returns.
    void fit(QSizeF size);
    /// Builds the running game's table, with empty piles. Call it once, after fit(). The view owns the table.
    void build(IGameView& view);
    /// Ends the input for good.
    void stop();

    [[nodiscard]] GameLayout& layout() const { return *layout_; }
    [[nodiscard]] GameSkin& skin() const { return *skin_; }
    /// Null until the table is built.
    [[nodiscard]] GameBar* bar() const { return bar_.get(); }

    /// The pile from which a move of this player takes its card, and that on which it lays it.
    [[nodiscard]] std::shared_ptr<DeckSkin> startOf(const game::Move& move, const game::RanvelPlayer& player) const;
    [[nodiscard]] std::shared_ptr<DeckSkin> endOf(const game::Move& move, const game::RanvelPlayer& player) const;

    /// Draws the whole game anew, with the active player's area lit.
    void redraw();
    void activate(const game::RanvelPlayer& player);
    void deactivate(const game::RanvelPlayer& player);
    /// On the active player's name plate, if that is the local player.
    void showHourglass(bool busy);

    /// Whether the table waits for the local player.
    [[nodiscard]] bool inputEnabled() const { return inputEnabled_; }
    void enableInput();
    void disableInput();

private:
    void initialize() override;
    [[nodiscard]] PlayerLayout& areaOf(const game::RanvelPlayer& player) const;

    std::shared_ptr<IGameController> controller_;
    std::shared_ptr<GameLayout> layout_;
    std::shared_ptr<GameSkin> skin_;
    std::shared_ptr<GameBar> bar_;
    std::shared_ptr<DragAndDrop> dragAndDrop_;
    bool inputEnabled_ = false;
};

} // namespace fennick::table
