#pragma once

// Lets the player at the foot of the table drag a card onto a pile. A release that the rules allow makes the move;
// any other returns the card. The piles take presses only in that player's turn, so the player is the active one.

#include "display/elements/Events.h"
#include "game/Activity.h"

namespace fennick::table {

class DeckSkin;
class GameSkin;
class IGameView;

class DragAndDrop final : public Object {
public:
    /// Both must outlive this object.
    DragAndDrop(GameSkin& gameSkin, IGameView& view) : gameSkin_(gameSkin), view_(view) {}

    /// Puts a card that is being held back at once. One that has been released ends as it would have.
    void cancelDrag();
    /// Puts any card back, and takes no more presses.
    void dispose();

private:
    struct Drag {
        DeckSkin* card;
        /// The move onto a building pile, without its target.
        game::Move move;
        /// From the card's corner to the pointer.
        QPointF grip;
        /// The card's place in the drawing order.
        int depth;
        bool released = false;
    };

    void initialize() override;
    void listenTo(DeckSkin& pile, const game::Move& move);

    void onPress(DeckSkin& pile, const game::Move& move, const display::PointerEvent& event);
    void uncoverCardsBeneath(const game::Move& move);
    void onMove(const display::PointerEvent& event);
    void onRelease(const display::PointerEvent& event);
    void onReleaseOutside();
    [[nodiscard]] bool holds(const display::PointerEvent& event) const;

    /// The building piles and, for a hand card, the player's discard piles after them.
    [[nodiscard]] std::vector<DeckSkin*> candidates() const;
    /// The index of the candidate that the card covers most, or -1.
    [[nodiscard]] int candidateUnderCard(const display::PointerEvent& event) const;
    void highlight(int candidate);

    void dropCard(DeckSkin& target, const game::Move& move);
    void returnCard();
    /// Fades the card's shadow, with the input off.
    void land(int soundIndex, const std::function<void()>& next);
    void putBack();
    void endDrag();

    GameSkin& gameSkin_;
    IGameView& view_;
    std::optional<Drag> drag_;
};

} // namespace fennick::table
