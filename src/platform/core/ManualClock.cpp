/*
 * Moves time by hand, stepping through due times or leaping past them.
 */
#include "platform/core/ManualClock.h"

#include <algorithm>

namespace fennick::platform {

void ManualClock::advance(Milliseconds duration) {
    const auto end = now_ + duration;
    // Looked up anew each round, as a task may schedule another before the end.
    for (auto due = nextDue(); due && *due <= end; due = nextDue()) {
        now_ = std::max(now_, *due);
        runDueTasks();
    }
    now_ = std::max(now_, end);
}

void ManualClock::jump(Milliseconds duration) {
    now_ += duration;
    advance(0ms);
}

} // namespace fennick::platform
