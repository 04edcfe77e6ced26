#pragma once

// Shows an undone move: its card blinks out on the pile that it had reached, and blinks in where it came from.

#include "platform/core/Task.h"

namespace fennick::table {

class CardSkin;
class IGameControllerVsNonHuman;
class IGameView;

class UndoLastMove final : public Object {
public:
    /// The controller owns the animation.
    explicit UndoLastMove(IGameControllerVsNonHuman& controller) : controller_(controller) {}

    /// Runs both phases, and then enables the player's input.
    void startAnimationOfSource();

private:
    enum class Blink { OUT, IN };
    using Step = std::function<void(IGameView&)>;

    void blink(const std::shared_ptr<CardSkin>& pile, Blink direction, Step next);

    IGameControllerVsNonHuman& controller_;
};

} // namespace fennick::table
