#pragma once

// Moves one game against the computer, finished or given up, from the device to the signed-on account. The game is
// booked on the device when it ends (GameLogging::bookAndEmpty()); a signed-on account gets it too and is uploaded,
// and once the server has it, the device lets it go. Without an account, or if the upload fails or is refused, the
// game stays on the device; an upload that is never answered is settled at the next sign-on of its account, by what
// the account holds then, and until then no other upload is made (accounts::ScoreUpload). This needs no screen to
// finish. An upload carries the whole score, so a game whose predecessor is still under way waits for its turn:
// otherwise either upload could deliver, or take back, the other one's game.
//
//     OfflineBooking::start(GameLogging::instance().bookAndEmpty(result))->whenSettled({this, &Screen::goOn});

#include "accounts/PendingOfflineScore.h"
#include "platform/core/Task.h"

#include <optional>

namespace fennick::screens {

/// The offline score that counts now: the signed-on account's, or else the one that waits on the device.
accounts::Score& currentOfflineScore();

class OfflineBooking final : public Object {
public:
    using Booking = accounts::PendingOfflineScore::Booking;

    static std::shared_ptr<OfflineBooking> start(const Booking& booked);

    /// Use start().
    explicit OfflineBooking(const Booking& booked);

    /// Runs the task once the game is on the server or on the device; at once if it is. It replaces an earlier task.
    void whenSettled(Task<> task);
    [[nodiscard]] bool uploaded() const { return state_ == State::UPLOADED; }

    /// The score with the game in it. Until the booking is settled, that is what the account's score should become.
    [[nodiscard]] const accounts::Score& score() const { return score_; }
    [[nodiscard]] std::uint32_t pointsBefore() const { return pointsAfter() - booked_.game.points; }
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

    Booking booked_;
    /// Whose game it is; nobody's if nobody was signed on.
    std::optional<std::uint32_t> accountId_;
    accounts::Score score_;
    State state_ = State::UPLOADING;
    std::shared_ptr<OfflineBooking> successor_;
    Task<> taskSettled_;
    bool rewardGranted_ = false;
};

} // namespace fennick::screens
