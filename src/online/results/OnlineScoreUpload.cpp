#include "online/results/OnlineScoreUpload.h"

#include "online/results/Bookings.h"
#include "online/session/SessionConnection.h"

namespace fennick::online {

OnlineScoreUpload::OnlineScoreUpload(std::shared_ptr<Session> session)
    : ScoreUpdateRequest(accounts::Score::ONLINE), session_(std::move(session)), ownSeat_(session_->ownSeat) {
    assert(session_);
}

void OnlineScoreUpload::resume() {
    if (ownSeat_.signedOn())
        start();
}

void OnlineScoreUpload::submitArrivalCheck() {
    if (!abortedForAnotherAccount())
        newConnection<SessionConnection>().submitGetUserStates(*session_);
}

bool OnlineScoreUpload::arrived() const {
    const game::RanvelPlayer* me = session_->playerSet().getPlayerAt(ownSeat_.seat);
    return me && Bookings::shownByState(*me);
}

} // namespace fennick::online
