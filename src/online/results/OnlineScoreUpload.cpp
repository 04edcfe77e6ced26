/*
 * Sends the score for the seat that played and, when an answer is lost, reads the session's
 * figures to settle whether it arrived.
 */
#include "online/results/OnlineScoreUpload.h"

#include "accounts/Authentication.h"
#include "accounts/PendingOnlineScore.h"
#include "online/session/SessionConnection.h"
#include "online/session/SessionFiguresRequest.h"

namespace fennick::online {

// ownSeat_ is read through session_, since the parameter has been moved from; session_ must
// therefore stay declared before it.
OnlineScoreUpload::OnlineScoreUpload(const OwnUpload& ownUpload, std::shared_ptr<Session> session)
    : ScoreUpdateRequest(accounts::Score::ONLINE), session_(std::move(session)), ownSeat_(session_->ownSeat),
      ownUpload_(ownUpload) {
    assert(session_);
}

void OnlineScoreUpload::resume() {
    if (ownSeat_.signedOn() && !sessionGone_)
        start();
}

void OnlineScoreUpload::onResponseComplete() {
    if (ownSeat_.signedOn())
        accounts::PendingOnlineScore::instance().arrived(accounts::Authentication::userAccount());
    taskComplete();
}

void OnlineScoreUpload::onDelivered() {
    // Set before taskComplete runs, so that its handler can already ask left().
    left_ = ownUpload_.fateIn(figures_) == OwnUpload::Fate::LEFT;
    takeNoteOfFigures(figures_);
    taskComplete();
}

void OnlineScoreUpload::submitArrivalCheck() {
    if (!abortedForAnotherAccount())
        newConnection<SessionConnection>().submitGetSessionFigures(*session_, figures_);
}

} // namespace fennick::online
