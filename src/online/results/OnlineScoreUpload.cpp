#include "online/results/OnlineScoreUpload.h"

#include "online/session/SessionConnection.h"

namespace fennick::online {

OnlineScoreUpload::OnlineScoreUpload(std::shared_ptr<Session> session)
    : ScoreUpdateRequest(accounts::Score::ONLINE), session_(std::move(session)) {
    assert(session_);
}

void OnlineScoreUpload::submitArrivalCheck() {
    if (!abortedForAnotherAccount())
        newConnection<SessionConnection>().submitGetUserStates(*session_);
}

bool OnlineScoreUpload::arrived() const {
    const game::PlayerSet& players = session_->playerSet();
    const game::RanvelPlayer* me = players.getPlayerAt(players.myIndex());
    return me && me->userAccount.state == accounts::UserState::INACTIVE;
}

} // namespace fennick::online
