#include "online/results/OnlineScoreUpload.h"

#include "online/session/SessionConnection.h"

namespace fennick::online {

OnlineScoreUpload::OnlineScoreUpload(const OwnUpload& ownUpload, std::shared_ptr<Session> session)
    : ScoreUpdateRequest(accounts::Score::ONLINE), session_(std::move(session)), ownSeat_(session_->ownSeat),
      ownUpload_(ownUpload) {
    assert(session_);
}

void OnlineScoreUpload::resume() {
    if (ownSeat_.signedOn() && !sessionGone_)
        start();
}

void OnlineScoreUpload::submitArrivalCheck() {
    if (!abortedForAnotherAccount())
        newConnection<SessionConnection>().submitGetSessionFigures(*session_, figures_);
}

} // namespace fennick::online
