#pragma once

// How carefully the computer plays. The lower levels close as the signed-on account gathers offline points.

namespace fennick::game {

struct LevelOfDifficulty {
    static constexpr unsigned EASY_LEVEL = 0;
    static constexpr unsigned MODERATE_LEVEL = 1;
    static constexpr unsigned ADVANCED_LEVEL = 2;
    static constexpr unsigned HARD_LEVEL = 3;
    static constexpr unsigned MAX_LEVELS = 4;

    /// The level in force.
    static LevelOfDifficulty& instance();

    /// Hard always is.
    [[nodiscard]] static bool selectable(unsigned level);
    [[nodiscard]] static bool easyLevelSelectable() { return selectable(EASY_LEVEL); }
    [[nodiscard]] static bool moderateLevelSelectable() { return selectable(MODERATE_LEVEL); }
    [[nodiscard]] static bool advancedLevelSelectable() { return selectable(ADVANCED_LEVEL); }

    /// Stores the lowest selectable level at or above this one.
    void setValueTo(unsigned level);

    unsigned value = EASY_LEVEL;
};

} // namespace fennick::game
