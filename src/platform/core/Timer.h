#pragma once

// A one-shot or repeating timer on the clock. Keep it as a member: it stops when it is destroyed.

#include "platform/core/Clock.h"

namespace fennick::platform {

class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Both replace what was running. The task may stop, restart or destroy its timer.
    void startOnce(Milliseconds delay, Task<> task);
    void startRepeating(Milliseconds interval, Task<> task);

    void stop() { run_.reset(); }

    /// A one-shot timer has stopped by the time its task runs.
    [[nodiscard]] bool running() const;

private:
    class Run;

    std::shared_ptr<Run> run_;
};

} // namespace fennick::platform

namespace fennick {
using platform::Timer;
}
