#pragma once

// Books one game against the computer, finished or given up. A signed-on account gets it and is uploaded; without an
// account, or if the upload fails or is refused, the game waits on the device instead. The booking needs no screen
// to finish. An upload carries the whole score, so a game whose predecessor is still under way waits for its turn:
// otherwise either upload could deliver, or take back, the other one's game.
//
//     OfflineBooking::start({.numPlayers = 3})->whenSettled({this, &Screen::goOn});

#include "accounts/Score.h"
#include "platform/core/Task.h"

#include <optional>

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
    explicit OfflineBooking(const Game& game);

    /// Runs the task once the game is on the server or on the device; at once if it is. It replaces an earlier task.
    void whenSettled(Task<> task);
    [[nodiscard]] bool uploaded() const { return state_ == State::UPLOADED; }

    /// The score with the game in it. Until the booking is settled, that is what the account's score should become.
    [[nodiscard]] const accounts::Score& score() const { return score_; }
    [[nodiscard]] std::uint32_t pointsBefore() const { return pointsAfter() - game_.points; }
    [[nodiscard]] std::uint32_t pointsAfter() const { return score_.totalPoints(); }

    /// Refills the undo tokens if the game has raised the level, as soon as it is settled. Only the first call counts.
    void grantLevelReward();

private:
    enum class State { UPLOADING, UPLOADED, ON_DEVICE };

    void bookInto(accounts::Score& score);
    void follow(OfflineBooking& predecessor);
    void run();
    void upload();
    void keepOnDevice();
    void settle(State state);
    void refillOnLevelUp() const;

    Game game_;
    /// Whose game it is; nobody's if nobody was signed on.
    std::optional<std::uint32_t> accountId_;
    accounts::Score score_;
    State state_ = State::UPLOADING;
    std::shared_ptr<OfflineBooking> successor_;
    Task<> taskSettled_;
    bool rewardGranted_ = false;
};

} // namespace fennick::screens
