// Books one game against the computer, finished or given up. A signed-on account gets it and is uploaded; without an
// account, or if the upload fails or is refused, the game waits on the device instead. The booking needs no screen
// to finish.
//
//     OfflineBooking::start({.numPlayers = 3})->whenSettled({this, &Screen::goOn});
#pragma once

#include "accounts/Score.h"
#include "platform/core/Task.h"

namespace fennick::screens {

/// The offline score that counts now: the signed-on account's, or else the one that waits on the device.
accounts::Score& currentOfflineScore();

class OfflineBooking final : public Object {
public:
    struct Game {
        int numPlayers = 2;
        std::uint32_t points = 0;
        bool draw = false;
    };

    static std::shared_ptr<OfflineBooking> start(const Game& game);

    /// Use start().
    explicit OfflineBooking(const Game& game) : game_(game) {}

    /// Runs the task once the game is on the server or on the device; at once if it is. It replaces an earlier task.
    void whenSettled(Task<> task);
    [[nodiscard]] bool uploaded() const { return state_ == State::UPLOADED; }

    /// The totals of the score that holds the game.
    [[nodiscard]] std::uint32_t pointsBefore() const { return pointsAfter_ - game_.points; }
    [[nodiscard]] std::uint32_t pointsAfter() const { return pointsAfter_; }

    /// Refills the undo tokens if the game has raised the level, as soon as it is settled. Only the first call counts.
    void grantLevelReward();

private:
    enum class State { UPLOADING, UPLOADED, ON_DEVICE };

    void bookInto(accounts::Score& score);
    void upload();
    void keepOnDevice();
    void settle(State state);
    void refillOnLevelUp() const;

    Game game_;
    State state_ = State::UPLOADING;
    std::uint32_t pointsAfter_ = 0;
    Task<> taskSettled_;
    bool rewardGranted_ = false;
};

} // namespace fennick::screens
