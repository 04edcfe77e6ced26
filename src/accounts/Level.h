#pragma once

// A player's progress: every 50 points of a total make one level, and the levels fall into bands of titles.

#include <cstdint>

namespace fennick::accounts {

class Level {
public:
    static constexpr std::uint32_t POINTS_BETWEEN_LEVELS = 50;
    static constexpr std::uint32_t LEVELS_BETWEEN_TITELS = 5;
    static constexpr std::uint32_t LEVELS_BETWEEN_BADGES = 25;

    // The last level of each band of titles.
    static constexpr std::uint32_t MAX_LEVEL_LEGEND = 20 * LEVELS_BETWEEN_TITELS;
    static constexpr std::uint32_t MAX_LEVEL_GRANDMASTER = 40 * LEVELS_BETWEEN_TITELS;
    static constexpr std::uint32_t MAX_LEVEL_BRONZE_GRANDMASTER = 80 * LEVELS_BETWEEN_TITELS;
    static constexpr std::uint32_t MAX_LEVEL_SILVER_GRANDMASTER = 120 * LEVELS_BETWEEN_TITELS;
    static constexpr std::uint32_t MAX_LEVEL_GOLD_GRANDMASTER = 160 * LEVELS_BETWEEN_TITELS;
    static constexpr std::uint32_t MAX_LEVEL_PLATINUM_GRANDMASTER = 200 * LEVELS_BETWEEN_TITELS;

    // The highest level at which a difficulty can still be chosen.
    static constexpr std::uint32_t UPPER_LIMIT_EASY_LEVEL = 2 * LEVELS_BETWEEN_TITELS;
    static constexpr std::uint32_t UPPER_LIMIT_MODERATE_LEVEL = MAX_LEVEL_LEGEND;
    static constexpr std::uint32_t UPPER_LIMIT_ADVANCED_LEVEL = MAX_LEVEL_GRANDMASTER;

    /// From 1 to 50. The very first point makes level 1.
    static constexpr std::uint32_t pointsToNextLevel(std::uint32_t points) {
        return points == 0 ? 1 : POINTS_BETWEEN_LEVELS - points % POINTS_BETWEEN_LEVELS;
    }

    constexpr explicit Level(std::uint32_t points) : points_(points) {}

    [[nodiscard]] constexpr std::uint32_t points() const { return points_; }
    [[nodiscard]] constexpr std::uint32_t value() const {
        return points_ == 0 ? 0 : points_ / POINTS_BETWEEN_LEVELS + 1;
    }
    /// How far the way to the next level has come, from 0 up to but excluding 1.
    [[nodiscard]] constexpr double progress() const {
        return static_cast<double>(points_ % POINTS_BETWEEN_LEVELS) / POINTS_BETWEEN_LEVELS;
    }

private:
    std::uint32_t points_;
};

} // namespace fennick::accounts
