#pragma once

// The boxes that sum a game up: the player's own points, the winner's points, and the player's ranks.

#include "accounts/RankSet.h"
#include "screens/stats/Outcome.h"
#include "toolkit/layout/Boxes.h"

namespace fennick::accounts {
class RankingGetRequest;
}
namespace fennick::table {
struct ColorScheme;
}

namespace fennick::screens {

/// A gold crown with the winner's disc on it.
class WinnersCrown final : public display::Group {
public:
    explicit WinnersCrown(const table::ColorScheme& colors);
};

/// A picture, and the points of a game in large figures.
class PointsBox : public toolkit::Box {
protected:
    PointsBox(display::ElementPtr image, std::uint32_t points, Rgb color);
};

class MyResult final : public PointsBox {
public:
    MyResult(Outcome outcome, std::uint32_t points);
};

class PlayersResult final : public PointsBox {
public:
    PlayersResult(const table::ColorScheme& winnersColors, std::uint32_t points);
};

/// A rank plate, followed by "Overall" or by the current month.
class MyRank final : public toolkit::Box {
public:
    MyRank(std::uint32_t rank, accounts::RankingType rankingType);
};

/// Holds the player's rank boxes, and fetches them.
class MyRanks final : public toolkit::BoxRow {
public:
    /// Asks for the overall and then for the monthly rank, and adds a box for each reply that names one. `done` runs
    /// after the second reply, `failed` as soon as a request gets none. Leaving the stage cancels all of it.
    void request(accounts::ScoreType scoreType, Task<> done, Task<> failed);

private:
    void requestRank(accounts::ScoreType scoreType, accounts::RankingType rankingType, Task<> done, Task<> failed);
    void onRemovedFromStage() override;

    std::shared_ptr<accounts::RankingGetRequest> request_;
};

} // namespace fennick::screens
