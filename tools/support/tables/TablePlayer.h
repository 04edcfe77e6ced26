// Plays the local seats of the game that a stage shows, by pressing, dragging and releasing cards. After each move,
// whoever has made it, and whenever the table waits, it checks that what is drawn equals the model.
//
//     TablePlayer player(driver);
//     while (player.awaitTurn())
//         player.play(player.nextMove());
//     if (!player.problem().isEmpty()) ...
#pragma once

#include "driver/StageDriver.h"
#include "game/Activity.h"

namespace fennick::table {
class Game;
} // namespace fennick::table

namespace fennick::tools {

class TablePlayer {
public:
    /// More than the longest turns of three computers take.
    static constexpr Milliseconds LONGEST_WAIT = 15min;

    /// Where the pointer is pressed and released.
    struct Stroke {
        QPointF from;
        QPointF to;
    };

    explicit TablePlayer(StageDriver& driver) : driver_(driver) {}

    /// The game view, or null while another screen is shown.
    [[nodiscard]] static table::Game* game();
    /// Whether a card can be dragged now: the table waits for it, and no pop-up is open.
    [[nodiscard]] static bool myTurn();

    /// Lets time pass until a card can be dragged, and hands the device on where the game asks for that.
    /// Returns false if the game has stopped instead, or if there is a problem.
    bool awaitTurn();
    /// What the computer would do for the active player.
    [[nodiscard]] static game::Move nextMove();
    /// The stroke that lays the move's card on the middle of its target, whether the rules allow that or not.
    [[nodiscard]] static Stroke strokeOf(const game::Move& move);
    /// Drags the card. If the table does not take it, that is a problem.
    void play(const game::Move& move);
    /// Returns whether the game has ended without a problem.
    bool playToEnd();

    /// The first thing that went wrong; empty if nothing has.
    [[nodiscard]] const QString& problem() const { return problem_; }
    /// The moves after which the table was checked: all since the first awaitTurn().
    [[nodiscard]] int numCheckedMoves() const { return numCheckedMoves_; }

    /// Lets time pass until a condition holds, and returns whether it did. Replace it where the game also waits for
    /// something other than the clock, such as a server.
    std::function<bool(const std::function<bool()>&)> waitUntil = [this](const std::function<bool()>& condition) {
        return driver_.waitUntil(condition, LONGEST_WAIT);
    };

protected:
    [[nodiscard]] StageDriver& driver() const { return driver_; }
    void report(const QString& problem);

private:
    void checkEachMove();
    void check();

    StageDriver& driver_;
    std::shared_ptr<Lifetime> lifetime_ = make<Lifetime>();
    QString problem_;
    int numCheckedMoves_ = 0;
};

} // namespace fennick::tools
