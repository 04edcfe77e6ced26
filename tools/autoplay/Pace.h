// Runs a manual clock as fast as it goes, but in real time while the real network has to answer: otherwise every
// request would time out at once.
#pragma once

#include "driver/StageDriver.h"

namespace fennick::tools {

class Pace {
public:
    /// Wraps the real transport, so make it before the app sends anything.
    explicit Pace(StageDriver& driver);

    /// For a game with others. From now on no route is asked more often than a poll would ask it on the real clock,
    /// so that only the animations run fast.
    void pollInRealTime();

    /// From now on the requests keep the app's own time-outs for connecting and for silence.
    void keepAppTimeouts();

    /// Returns whether the condition came to hold within so much of the clock's time.
    bool waitUntil(const std::function<bool()>& condition, Milliseconds limit);

private:
    class Transport;

    void handleEvents();

    StageDriver& driver_;
    Transport& transport_;
};

} // namespace fennick::tools
