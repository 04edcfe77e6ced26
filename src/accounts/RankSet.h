#pragma once

// One page of a ranking.

#include "accounts/Score.h"
#include "server/Paging.h"

#include <memory>

namespace fennick::accounts {

/// The numbers travel to the server.
enum class RankingType { OVERALL = 0, MONTHLY = 1 };

struct Rank {
    explicit Rank(ScoreType scoreType) : score(scoreType) {}

    void reset(ScoreType scoreType) { *this = Rank(scoreType); }

    QString userName;
    Score score;
};

class RankSet {
public:
    static constexpr std::uint32_t DEFAULT_RESULTS_PER_PAGE = 20;

    /// The page that the screens show and that a ranking request fills if it is started now; null until one is set.
    static std::shared_ptr<RankSet> instance();
    static void setInstance(std::shared_ptr<RankSet> rankSet);

    explicit RankSet(ScoreType scoreType, std::uint32_t resultsPerPage = DEFAULT_RESULTS_PER_PAGE)
        : paginator{.resultsPerPage = resultsPerPage}, scoreType_(scoreType) {}

    [[nodiscard]] ScoreType scoreType() const { return scoreType_; }
    [[nodiscard]] const std::vector<Rank>& ranks() const { return ranks_; }
    [[nodiscard]] const Rank& getRankAt(std::size_t index) const { return ranks_.at(index); }

    /// Returns the new number of rows.
    std::uint32_t addRank(Rank rank);
    /// Drops the rows. The other paging numbers stay until the next reply sets them.
    void reset();

    server::Paging paginator;

private:
    ScoreType scoreType_;
    std::vector<Rank> ranks_;
};

} // namespace fennick::accounts
