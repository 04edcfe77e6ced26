#include "online/results/OnlineScoreUpload.h"

#include "accounts/Authentication.h"
#include "online/session/SessionConnection.h"

namespace fennick::online {

OnlineScoreUpload::OnlineScoreUpload(std::shared_ptr<Session> session)
    : ScoreUpdateRequest(accounts::Score::ONLINE), session_(std::move(session)), seat_(session_->playerSet().myIndex()),
      account_(accounts::Authentication::userAccount().generation()) {
    assert(session_);
}

void OnlineScoreUpload::resume() {
    if (accounts::Authentication::userAccount().generation() == account_)
        start();
}

void OnlineScoreUpload::submitArrivalCheck() {
    if (!abortedForAnotherAccount())
        newConnection<SessionConnection>().submitGetUserStates(*session_);
}

bool OnlineScoreUpload::arrived() const {
    const game::RanvelPlayer* me = session_->playerSet().getPlayerAt(seat_);
    return me && me->userAccount.state == accounts::UserState::INACTIVE;
}

} // namespace fennick::online
