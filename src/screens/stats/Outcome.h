#pragma once

// How a game has ended for a player.

#include "foundation/appearance/BaseColors.h"

namespace fennick::screens {

enum class Outcome { DRAW, LOST, WON };

/// Only a winner gets points.
constexpr Outcome outcomeOf(std::uint32_t points, bool draw) {
    if (draw)
        return Outcome::DRAW;
    return points > 0 ? Outcome::WON : Outcome::LOST;
}

constexpr Rgb colorOf(Outcome outcome) {
    using foundation::BaseColors;
    if (outcome == Outcome::DRAW)
        return BaseColors::GREY;
    return outcome == Outcome::WON ? BaseColors::GREEN : BaseColors::RED;
}

} // namespace fennick::screens
