#pragma once

// One run of the app inside a tool: on a manual clock, and away from the user's files, keychain, loudspeaker and
// browser. Its end resets all process-wide state, so declare it before anything that uses that state.

#include "platform/core/ManualClock.h"

#include <QTemporaryDir>

namespace fennick::tools {

class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    platform::ManualClock& clock;

private:
    QTemporaryDir storage_;
};

} // namespace fennick::tools
