#pragma once

// A score as labelled rows: the figures of one slot, and the streaks.

#include "accounts/Score.h"
#include "screens/stats/Outcome.h"
#include "toolkit/layout/Boxes.h"

namespace fennick::screens {

/// Total, average and top score; success rate and games won.
class StatsDetails : public display::VGroup {
public:
    /// Takes a slot or Score::INDEX_OVERALL.
    StatsDetails(const accounts::Score& score, int slot);
};

/// The same in a box.
class StatsGroup : public toolkit::Box {
public:
    StatsGroup(const accounts::Score& score, int slot);
};

class Streaks : public toolkit::Box {
public:
    /// For the statistics: the running streak, and the longest of both kinds.
    explicit Streaks(const accounts::Score& score);
    /// After a game that is booked in the score: the streaks that it bears on, bordered in its colour.
    Streaks(const accounts::Score& score, Outcome outcome);
};

} // namespace fennick::screens
