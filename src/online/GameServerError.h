#pragma once

// The pop-up that ends a failed step of online play. It marks the player inactive on the server, and can be closed
// only once that update has ended, so that whatever its caller does next comes after it.

#include "toolkit/popups/Warning.h"

namespace fennick::online {

class GameServerError final : public toolkit::Warning {
public:
    /// Takes a translated text.
    explicit GameServerError(const QString& message);

private:
    void onCreationComplete() override;
};

} // namespace fennick::online
