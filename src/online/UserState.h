#pragma once

// Tells the other players, through the server, whether the signed-on player takes part in a game.

#include "accounts/UserAccount.h"
#include "platform/core/Task.h"

namespace fennick::server {
class RequestBase;
}

namespace fennick::online {

/// Sets the signed-on account's state and sends it. The request outlives its caller. Any reply completes it.
std::shared_ptr<server::RequestBase> updateUserState(accounts::UserState state, Task<> complete, Task<> abort);

} // namespace fennick::online
