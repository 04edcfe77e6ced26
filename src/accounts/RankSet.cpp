/*
 * Keeps one ranking page for the whole process behind a shared pointer, so that a caller still
 * holding a replaced page keeps it alive, and matches the paginator's visible results to the rows
 * whenever these change.
 */
#include "accounts/RankSet.h"

#include "platform/core/ProcessWide.h"

namespace fennick::accounts {

namespace {

struct CurrentRankSet {
    std::shared_ptr<RankSet> instance;
};

} // namespace

std::shared_ptr<RankSet> RankSet::instance() {
    return processWide<CurrentRankSet>().instance;
}

void RankSet::setInstance(std::shared_ptr<RankSet> rankSet) {
    processWide<CurrentRankSet>().instance = std::move(rankSet);
}

std::uint32_t RankSet::addRank(Rank rank) {
    ranks_.push_back(std::move(rank));
    paginator.visibleResults = static_cast<std::uint32_t>(ranks_.size());
    return paginator.visibleResults;
}

void RankSet::reset() {
    ranks_.clear();
    paginator.visibleResults = 0;
}

} // namespace fennick::accounts
