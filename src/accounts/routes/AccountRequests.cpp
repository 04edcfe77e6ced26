#include "accounts/routes/AccountRequests.h"

#include "accounts/Authentication.h"

namespace fennick::accounts {

void AccountRequest::onStart() {
    generation_ = Authentication::userAccount().generation();
}

bool AccountRequest::stale() const {
    return generation_ != Authentication::userAccount().generation();
}

void ScoreUpdateRequest::submit() {
    if (!abortedForAnotherAccount())
        connect().submitUpdateScore(scoreType_);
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
