/*
 * Maps a level to a colour by integer arithmetic on two fixed lists. rgbColorAt() blends
 * neighbouring colours of CYCLE, while rgbColorForTitle() picks unblended ones, first from CYCLE,
 * then from GRADES. The transforms wrap the same results as multipliers. Levels count from 1,
 * hence the subtractions, and level 0 is answered first because the unsigned difference would wrap
 * around.
 */
#include "screens/stats/progress/LevelColor.h"

#include "accounts/Level.h"

namespace fennick::screens {

using accounts::Level;
using foundation::BaseColors;
using foundation::RGBColor;

namespace {

constexpr std::array CYCLE{BaseColors::BLUE, BaseColors::TURQUOISE, BaseColors::LIGHT_GREEN, BaseColors::YELLOW,
                           BaseColors::RED};
constexpr std::array GRADES{BaseColors::BRONZE, BaseColors::SILVER, BaseColors::GOLD, BaseColors::PLATINUM,
                            BaseColors::DIAMOND};
constexpr std::uint32_t STEPS = Level::LEVELS_BETWEEN_TITELS;
// The range must divide evenly by the five colours. If it were 52, the width would be 10, and the
// last level would get index 51 / 10 = 5, past the end of CYCLE.
constexpr std::uint32_t LEVELS_PER_GRANDMASTER_COLOR =
    (Level::MAX_LEVEL_GRANDMASTER - Level::MAX_LEVEL_LEGEND) / CYCLE.size();
constexpr std::uint32_t LEVELS_PER_GRADE = Level::MAX_LEVEL_BRONZE_GRANDMASTER - Level::MAX_LEVEL_GRANDMASTER;

// Step 0 gives the first colour exactly, and the caller keeps step below STEPS. With 5 steps, a
// channel going from 100 to 200 is (100 * 3 + 200 * 2) / 5 = 140 at step 2.
Rgb blend(Rgb from, Rgb to, std::uint32_t step) {
    const auto mix = [step](unsigned a, unsigned b) { return (a * (STEPS - step) + b * step) / STEPS; };
    const RGBColor a = RGBColor::convertHexToRGB(from);
    const RGBColor b = RGBColor::convertHexToRGB(to);
    return RGBColor::convertRGBToHex({mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue)});
}

display::ColorTransform multiplyBy(Rgb color) {
    const auto [red, green, blue] = RGBColor::convertRGBToMultipliers(RGBColor::convertHexToRGB(color));
    return {.redMultiplier = red, .greenMultiplier = green, .blueMultiplier = blue};
}

} // namespace

Rgb LevelColor::rgbColorAt(std::uint32_t level) {
    if (level == 0)
        return initialColor();
    const std::uint32_t place = level % Level::LEVELS_BETWEEN_BADGES;
    if (place == 0)
        return CYCLE.front();
    // With 5 steps to a band, level 8 lies in band 7 / 5 = 1 at step 7 % 5 = 2, two fifths of the
    // way from turquoise to light green. The last band, red, leads back to blue.
    const std::uint32_t band = (place - 1) / STEPS;
    return blend(CYCLE[band], CYCLE[(band + 1) % CYCLE.size()], (place - 1) % STEPS);
}

Rgb LevelColor::rgbColorForTitle(std::uint32_t level) {
    if (level == 0)
        return initialColor();
    if (level <= Level::MAX_LEVEL_LEGEND)
        return CYCLE[(level - 1) / STEPS % CYCLE.size()];
    if (level <= Level::MAX_LEVEL_GRANDMASTER)
        return CYCLE[(level - Level::MAX_LEVEL_LEGEND - 1) / LEVELS_PER_GRANDMASTER_COLOR];
    const std::size_t grade = (level - Level::MAX_LEVEL_GRANDMASTER - 1) / LEVELS_PER_GRADE;
    // Levels beyond the last grade keep its colour.
    return GRADES[std::min(grade, GRADES.size() - 1)];
}

display::ColorTransform LevelColor::colorTransformAt(std::uint32_t level) {
    return multiplyBy(rgbColorAt(level));
}

display::ColorTransform LevelColor::colorTransformForTitle(std::uint32_t level) {
    return multiplyBy(rgbColorForTitle(level));
}

} // namespace fennick::screens
