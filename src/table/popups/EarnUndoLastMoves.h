#pragma once

// Offers a rewarded video for one undo, or for a full stock of them. Closes with true to accept, else with false.

#include "toolkit/popups/MessageCallout.h"

namespace fennick::table {

class EarnUndoLastMoves final : public toolkit::MessageCallout {
public:
    explicit EarnUndoLastMoves(bool refillMode = false);

private:
    void resize() override;
};

} // namespace fennick::table
