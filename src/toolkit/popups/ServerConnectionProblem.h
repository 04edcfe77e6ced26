#pragma once

// Tells of a failed request, and offers "Cancel" and "Repeat". Its close data is the Request to repeat, or CANCEL.
// It can be kept and opened again.

#include "toolkit/popups/MessageCallout.h"

namespace fennick::toolkit {

class ServerConnectionProblem : public MessageCallout {
public:
    enum Request : unsigned {
        CANCEL,
        ACTIVITY_CREATION,
        ACTIVITY_RECEIVING,
        MESSAGE_CREATION,
        MESSAGE_RECEIVING,
        SCORE_UPDATING,
        USER_ACCOUNT_UPDATING,
        SESSION_RESETTING,
    };

    /// What the user chose; CANCEL if the pop-up was closed in another way.
    [[nodiscard]] static Request choiceOf(const display::PopUpEvent& closed) { return closed.dataOr(CANCEL); }

    explicit ServerConnectionProblem(Request request = CANCEL, const QString& message = {});

    /// Takes a translated text. An empty one stands for the general message.
    void setMessage(const QString& message) final;

    Request typeOfRequest;
    /// Whatever the caller needs in order to repeat the request.
    std::any data;

protected:
    void initialize() override;
};

} // namespace fennick::toolkit
