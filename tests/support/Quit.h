#pragma once

// The end of the app's quit on the manual clock: the runs that hold the quit end as they would in real time.
//
//     navigator().quitApp();
//     const Milliseconds took = test::finishRunsHoldingTheQuit(clock);

#include "platform/core/ManualClock.h"
#include "server/RequestBase.h"

#include <QTimer>

namespace fennick::test {

/// Lets the runs that hold the quit end, with the clock going on by a step at each turn of the event loop. Returns how
/// long that took on the clock.
inline Milliseconds finishRunsHoldingTheQuit(platform::ManualClock& clock) {
    constexpr Milliseconds STEP = 10ms;
    const Milliseconds start = clock.now();
    bool advancing = false;
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, [&clock, &advancing] {
        // Not again from inside an exchange over sockets, which waits for its reply in an event loop of its own.
        if (std::exchange(advancing, true))
            return;
        clock.advance(STEP);
        advancing = false;
    });
    steps.start(0);
    server::RequestBase::finishRunsHoldingTheQuit();
    return clock.now() - start;
}

} // namespace fennick::test
