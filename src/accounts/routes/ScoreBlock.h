#pragma once

// The keys under which a Score travels, to the server and back.

#include "accounts/Score.h"

namespace fennick::accounts {

struct ScoreBlock {
    static constexpr const char* TOTAL_SCORE = "total_score";
    static constexpr const char* HIGH_SCORE = "high_score";
    static constexpr const char* TOTAL_GAMES = "total_games";
    static constexpr const char* WON_GAMES = "won_games";
    static constexpr const char* UTC_MONTH_AND_YEAR = "utc_month_and_year";
    static constexpr const char* CURRENT_STREAK_OF_LUCK = "current_streak_of_luck";
    static constexpr const char* LONGEST_STREAK_OF_LUCK = "longest_streak_of_luck";
    static constexpr const char* CURRENT_STREAK_OF_BAD_LUCK = "current_streak_of_bad_luck";
    static constexpr const char* LONGEST_STREAK_OF_BAD_LUCK = "longest_streak_of_bad_luck";

    // Each of these calls `visitor(key, field)` in the order of a reply. A field is a counter or the month.

    /// The four counters of a slot, with a prefix or a suffix on their keys.
    static void visitSlot(auto& points, auto& games, auto visitor, const QString& prefix = {},
                          const QString& suffix = {}) {
        visitor(prefix + TOTAL_SCORE + suffix, points.total);
        visitor(prefix + HIGH_SCORE + suffix, points.highest);
        visitor(prefix + TOTAL_GAMES + suffix, games.total);
        visitor(prefix + WON_GAMES + suffix, games.won);
    }

    static void visitStreaks(auto& score, auto visitor, const QString& prefix = {}) {
        visitor(prefix + CURRENT_STREAK_OF_LUCK, score.currentStreakOfLuck);
        visitor(prefix + LONGEST_STREAK_OF_LUCK, score.longestStreakOfLuck);
        visitor(prefix + CURRENT_STREAK_OF_BAD_LUCK, score.currentStreakOfBadLuck);
        visitor(prefix + LONGEST_STREAK_OF_BAD_LUCK, score.longestStreakOfBadLuck);
    }

    /// The whole block.
    static void visit(auto& score, auto visitor) {
        for (int slot = 0; slot < score.monthlyIndex(); ++slot)
            visitSlot(score.points[slot], score.games[slot], visitor, {}, QString::number(Score::playersOfSlot(slot)));
        visitor(UTC_MONTH_AND_YEAR, score.utcMonthAndYear);
        visitSlot(score.points.back(), score.games.back(), visitor, "monthly_");
        visitStreaks(score, visitor);
    }
};

} // namespace fennick::accounts
