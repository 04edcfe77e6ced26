#include "screens/results/OfflineBooking.h"

#include "accounts/Authentication.h"
#include "accounts/Level.h"
#include "accounts/PendingOfflineScore.h"
#include "accounts/routes/AccountRequests.h"
#include "foundation/AppAppearance.h"

namespace fennick::screens {

using namespace accounts;

Score& currentOfflineScore() {
    if (Authentication::successfullySignedOn())
        return Authentication::userAccount().offlineScore;
    return PendingOfflineScore::instance();
}

std::shared_ptr<OfflineBooking> OfflineBooking::start(const Game& game) {
    auto booking = make<OfflineBooking>(game);
    if (Authentication::successfullySignedOn())
        booking->upload();
    else
        booking->keepOnDevice();
    return booking;
}

void OfflineBooking::bookInto(Score& score) {
    score.addAt(game_.points, Score::slotOfPlayers(game_.numPlayers), game_.draw);
    pointsAfter_ = score.totalPoints();
}

void OfflineBooking::upload() {
    UserAccount& account = Authentication::userAccount();
    const auto rollBack = [&account, id = account.id, before = account.offlineScore] {
        if (account.id == id)
            account.offlineScore = before;
    };
    bookInto(account.offlineScore);

    // The request holds the booking, which therefore outlives its screen.
    const auto request = make<ScoreUpdateRequest>(Score::OFFLINE);
    request->taskComplete = {request, [self = shared(this)] { self->settle(State::UPLOADED); }};
    request->taskAbort = {request, [self = shared(this), rollBack] {
                              rollBack();
                              self->keepOnDevice();
                          }};
    request->start();
}

void OfflineBooking::keepOnDevice() {
    PendingOfflineScore& pending = PendingOfflineScore::instance();
    bookInto(pending);
    pending.exportToSettings(game_.numPlayers);
    settle(State::ON_DEVICE);
}

void OfflineBooking::settle(State state) {
    state_ = state;
    if (rewardGranted_)
        refillOnLevelUp();
    taskSettled_();
}

void OfflineBooking::whenSettled(Task<> task) {
    if (state_ == State::UPLOADING)
        taskSettled_ = std::move(task);
    else
        task();
}

void OfflineBooking::grantLevelReward() {
    if (!std::exchange(rewardGranted_, true) && state_ != State::UPLOADING)
        refillOnLevelUp();
}

void OfflineBooking::refillOnLevelUp() const {
    UndoLastMoveSet& stock = Authentication::userAccount().undoLastMoveSet;
    const bool levelUp = Level(pointsAfter()).value() > Level(pointsBefore()).value();
    if (!levelUp || foundation::AppAppearance::premiumEdition())
        return;
    stock.refill();
    stock.exportToSettings();
}

} // namespace fennick::screens
