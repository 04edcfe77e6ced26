#pragma once

// Reads how many online games the players of the joined session have played, as the server counts them. It takes
// nothing else from the record, so the players of the game just played stay as they are.

#include "online/session/SessionRequests.h"

namespace fennick::online {

/// One reading, by seat. `taskError` runs if the session is gone.
class SessionFiguresGetRequest final : public SessionRequest {
public:
    using SessionRequest::SessionRequest;

    /// As the last reply had them; empty before the first.
    [[nodiscard]] const SessionFigures& figures() const { return figures_; }

private:
    void submit() override;

    SessionFigures figures_;
};

} // namespace fennick::online
