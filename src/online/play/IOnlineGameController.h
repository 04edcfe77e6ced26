#pragma once

// What the transfers of moves and of chat messages ask of the game that they serve.

#include "toolkit/frame/CloseHandler.h"
#include "toolkit/popups/ServerConnectionProblem.h"

namespace fennick::online {

class SessionRequest;

class IOnlineGameController {
public:
    /// Takes over a request's failures: a refusal aborts the game, and a missing reply opens the connection problem,
    /// whose "Repeat" starts the request again. The request is cancelled when the game ends.
    virtual void watch(const std::shared_ptr<SessionRequest>& request,
                       toolkit::ServerConnectionProblem::Request type) = 0;
    /// Ends the game, and with it both transfers.
    virtual void openGameHasBeenAbortedPopup() = 0;
    virtual void openPopup(const std::shared_ptr<display::Callout>& popup, toolkit::CloseHandler onClose,
                           bool modal) = 0;

protected:
    ~IOnlineGameController() = default;
};

} // namespace fennick::online
