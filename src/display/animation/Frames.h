#pragma once

// The beat that everything in motion follows, so that all of it moves within one repaint.

#include "platform/core/Clock.h"

namespace fennick::display {

/// The time until the next of the sixty frames of a second; never 0.
[[nodiscard]] inline Milliseconds timeToNextFrame() {
    constexpr int FRAMES_PER_SECOND = 60;
    constexpr Milliseconds SECOND = 1s;
    const auto now = service<Clock>().now();
    const auto nextFrame = now * FRAMES_PER_SECOND / SECOND + 1;
    const auto roundedUp = (nextFrame * SECOND + Milliseconds(FRAMES_PER_SECOND - 1)) / FRAMES_PER_SECOND;
    return roundedUp - now;
}

} // namespace fennick::display
