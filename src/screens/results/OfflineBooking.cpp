/*
 * Brings a booking to one of two ends, UPLOADED or ON_DEVICE. start() runs it or queues it behind
 * an unsettled one of the same account, and run() chooses between upload and device. Both ways end
 * in settle(), which pays a reward already asked for, starts the successor and then runs the
 * waiting task.
 */
#include "screens/results/OfflineBooking.h"

#include "accounts/Authentication.h"
#include "accounts/Level.h"
#include "accounts/PendingOfflineScore.h"
#include "accounts/ScoreUpload.h"
#include "foundation/appearance/AppAppearance.h"
#include "platform/core/ProcessWide.h"

namespace fennick::screens {

using namespace accounts;

namespace {

struct LatestBooking {
    // Weak, so that this entry does not keep a settled booking alive.
    std::weak_ptr<OfflineBooking> booking;
};

std::optional<std::uint32_t> signedOnAccountId() {
    return Authentication::successfullySignedOn() ? std::optional(Authentication::userAccount().id) : std::nullopt;
}

} // namespace

Score& currentOfflineScore() {
    if (Authentication::successfullySignedOn())
        return Authentication::userAccount().offlineScore;
    return PendingOfflineScore::instance();
}

std::shared_ptr<OfflineBooking> OfflineBooking::start(const Booking& booked) {
    auto booking = make<OfflineBooking>(booked);
    const auto latest = std::exchange(processWide<LatestBooking>().booking, booking).lock();
    // A queued booking counts as UPLOADING too, so games form a chain: while A uploads, B follows
    // A and C follows B.
    if (latest && latest->state_ == State::UPLOADING && latest->accountId_ == booking->accountId_)
        booking->follow(*latest);
    else
        booking->run();
    return booking;
}

OfflineBooking::OfflineBooking(const Booking& booked)
    : booked_(booked), accountId_(signedOnAccountId()), score_(Score::OFFLINE) {}

// Only forecasts the score for display; run() works it out anew once the predecessor is settled.
// The predecessor owns its successor, which therefore needs no screen.
void OfflineBooking::follow(OfflineBooking& predecessor) {
    Score expected = predecessor.score_;
    bookInto(expected);
    predecessor.successor_ = shared(this);
}

/// A booking that the device could not store must not reach the account either: after a restart its game could be
/// continued, and then booked again.
void OfflineBooking::run() {
    // The account is compared again because a successor runs later, when somebody else may be
    // signed on.
    if (booked_.number != 0 && booked_.stored && accountId_ && accountId_ == signedOnAccountId())
        upload();
    else
        keepOnDevice();
}

// Both callers pass a copy, so the account's own score stays untouched here.
void OfflineBooking::bookInto(Score& score) {
    const accounts::FinishedGame& game = booked_.game;
    score.addAt(game.points, Score::slotOfPlayers(game.numPlayers), game.draw);
    score_ = score;
}

void OfflineBooking::upload() {
    Score expected = Authentication::userAccount().offlineScore;
    bookInto(expected);
    // The task holds the booking, which therefore outlives its screen.
    const auto settleAs = [self = shared(this)](bool uploaded) {
        if (uploaded)
            self->settle(State::UPLOADED);
        else
            self->keepOnDevice();
    };
    ScoreUpload::uploadGame(booked_, {processOwner(), settleAs});
}

void OfflineBooking::keepOnDevice() {
    // The device's score already holds this game, so nothing is added.
    score_ = PendingOfflineScore::instance();
    settle(State::ON_DEVICE);
}

void OfflineBooking::settle(State state) {
    // Set first, since the successor and the task may ask for the state.
    state_ = state;
    if (rewardGranted_)
        refillOnLevelUp();
    if (const auto successor = std::exchange(successor_, nullptr))
        successor->run();
    taskSettled_();
}

void OfflineBooking::whenSettled(Task<> task) {
    if (state_ == State::UPLOADING)
        taskSettled_ = std::move(task);
    else
        task();
}

void OfflineBooking::grantLevelReward() {
    // During an upload only the flag is set, and settle() refills later.
    if (!std::exchange(rewardGranted_, true) && state_ != State::UPLOADING)
        refillOnLevelUp();
}

void OfflineBooking::refillOnLevelUp() const {
    UndoLastMoveSet& stock = Authentication::userAccount().undoLastMoveSet;
    // With 150 points after a game worth 30, the levels of 120 and 150 are compared.
    const bool levelUp = Level(pointsAfter()).value() > Level(pointsBefore()).value();
    if (!levelUp || foundation::AppAppearance::premiumEdition())
        return;
    stock.refill();
    stock.exportToSettings();
}

} // namespace fennick::screens
