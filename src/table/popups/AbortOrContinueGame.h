#pragma once

// Asks whether the running game is really to be abandoned. Closes with true to abandon it, else with false.

#include "toolkit/popups/MessageCallout.h"

namespace fennick::table {

class AbortOrContinueGame final : public toolkit::MessageCallout {
public:
    AbortOrContinueGame();
};

} // namespace fennick::table
