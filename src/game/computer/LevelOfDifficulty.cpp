/*
 * Limits the computer's difficulty by the level that the player's offline points give, so that
 * strong players cannot pick the lower settings.
 */
#include "game/computer/LevelOfDifficulty.h"

#include "accounts/Authentication.h"
#include "accounts/Level.h"
#include "platform/core/ProcessWide.h"

#include <array>

namespace fennick::game {

LevelOfDifficulty& LevelOfDifficulty::instance() {
    return processWide<LevelOfDifficulty>();
}

bool LevelOfDifficulty::selectable(unsigned level) {
    using accounts::Level;
    constexpr std::array UPPER_LIMITS{Level::UPPER_LIMIT_EASY_LEVEL, Level::UPPER_LIMIT_MODERATE_LEVEL,
                                      Level::UPPER_LIMIT_ADVANCED_LEVEL};
    const Level playerLevel(accounts::Authentication::userAccount().offlineScore.totalPoints());
    // The difficulty is the index of its limit, and a player exactly at the limit may still choose
    // it. From 3 upwards there is no limit.
    return level >= UPPER_LIMITS.size() || playerLevel.value() <= UPPER_LIMITS[level];
}

void LevelOfDifficulty::setValueTo(unsigned level) {
    // Raises a barred choice to the next one allowed. The loop ends at 3 at the latest, or at once
    // for a higher value.
    while (!selectable(level))
        ++level;
    value = level;
}

} // namespace fennick::game
