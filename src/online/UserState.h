#pragma once

// Tells the other players, through the server, whether the signed-on player takes part in a game.

#include "accounts/UserAccount.h"
#include "platform/core/Task.h"

namespace fennick::online {

/// Sets the signed-on account's state and sends it. The request outlives its caller. Any reply completes it.
void updateUserState(accounts::UserState state, Task<> complete, Task<> abort);

} // namespace fennick::online
