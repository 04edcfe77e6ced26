#include "accounts/ScoreUpload.h"

#include "accounts/Authentication.h"
#include "accounts/routes/AccountRequests.h"
#include "foundation/SystemLogging.h"

namespace fennick::accounts::ScoreUpload {

namespace {

PendingOfflineScore& pending() {
    return PendingOfflineScore::instance();
}

void log(const QString& text) {
    foundation::SystemLogging::addEntry(text, "System start");
}

/// Uploads the account's offline score, unless the device's note of an earlier upload forbids it, and lets the games
/// that it carries go from the device once the server has them. `carried` as for PendingOfflineScore::expectUpload().
void send(const PendingOfflineScore::Booking* carried, const std::function<void(bool delivered)>& done) {
    if (!pending().expectUpload(Authentication::userAccount(), carried))
        return done(false);
    // The request keeps itself, and so these, alive until it has ended. The account signed on may change meanwhile.
    const auto request = make<ScoreUpdateRequest>(Score::OFFLINE);
    const std::uint32_t accountId = Authentication::userAccount().id;
    request->taskComplete = {request, [done, accountId] {
                                 pending().uploadArrived(accountId);
                                 done(true);
                             }};
    request->taskAbort = {request, [done, accountId] {
                              pending().uploadUnanswered(accountId);
                              done(false);
                          }};
    request->start();
}

} // namespace

void uploadGame(const PendingOfflineScore::Booking& booked, const Task<bool>& report) {
    UserAccount& account = Authentication::userAccount();
    const auto rollBack = [&account, id = account.id, before = account.offlineScore] {
        if (account.id == id)
            account.offlineScore = before;
    };
    const FinishedGame& game = booked.game;
    account.offlineScore.addAt(game.points, Score::slotOfPlayers(game.numPlayers), game.draw);
    send(&booked, [=](bool delivered) {
        if (!delivered)
            rollBack();
        report(delivered);
    });
}

void uploadDeviceGames(const Task<bool>& report) {
    pending().creditToUserAccount();
    repeatUploadOfDeviceGames(report);
}

void repeatUploadOfDeviceGames(const Task<bool>& report) {
    send(nullptr, [=](bool delivered) {
        if (delivered)
            log("Add the pending score to the user account '" + Authentication::userAccount().userName + "'");
        report(delivered);
    });
}

void keepDeviceGames() {
    log("Adding the pending score to the user account '" + Authentication::userAccount().userName + " failed!'");
    pending().undoUserAccountScore();
}

} // namespace fennick::accounts::ScoreUpload
