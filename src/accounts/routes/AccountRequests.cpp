#include "accounts/routes/AccountRequests.h"

#include "accounts/Authentication.h"
#include "accounts/UploadLedger.h"

namespace fennick::accounts {

void AccountRequest::onStart() {
    generation_ = Authentication::userAccount().generation();
}

bool AccountRequest::stale() const {
    return generation_ != Authentication::userAccount().generation();
}

void ScoreUpdateRequest::submit() {
    if (abortedForAnotherAccount())
        return;
    accountId_ = Authentication::userAccount().id;
    // As at the first byte, but without a connection that would seem in flight meanwhile.
    if (UploadLedger::instance().holdsBack(scoreType_, accountId_))
        return attemptNotSent();
    connect().submitUpdateScore(scoreType_);
}

// Not at submit(): an attempt that a proxy refuses, or that never reaches the server, cannot have arrived. After a
// restart the note of the upload must not claim that nothing was sent; what it would have sent waits on the device,
// and the next attempt tries again.
bool ScoreUpdateRequest::beforeSending() {
    return UploadLedger::instance().attemptLeaves(scoreType_, accountId_, [request = weak(this)] {
        const auto self = request.lock();
        return self && (self->running() || self->inFlight());
    });
}

bool ScoreUpdateRequest::abortedForAnotherAccount() {
    if (!AccountRequest::stale())
        return false;
    taskAbort();
    return true;
}

void RankingGetRequest::onStart() {
    AccountRequest::onStart();
    if (!RankSet::instance())
        RankSet::setInstance(std::make_shared<RankSet>(scoreType_));
    rankSet_ = RankSet::instance();
}

void RankingGetRequest::submit() {
    rankSet_->reset();
    connect().submitGetRanking(scoreType_, rankingType_, rankSet_);
}

} // namespace fennick::accounts
