/*
 * Fills a warning pop-up with a general or given message and two buttons, which close it with a
 * Request as data.
 */
#include "toolkit/popups/ServerConnectionProblem.h"

#include "foundation/localization/Localization.h"

namespace fennick::toolkit {

namespace {

constexpr double BUTTON_WIDTH = 120; // dp

} // namespace

ServerConnectionProblem::ServerConnectionProblem(Request request, const QString& message) : typeOfRequest(request) {
    // The base was built with an empty text; this call puts in the given or the general one.
    setMessage(message);
    takeWarningLook();
}

void ServerConnectionProblem::initialize() {
    MessageCallout::initialize();
    addButton(translate("Cancel"), dp(BUTTON_WIDTH), {.data = CANCEL}, "plainLight");
    // Reads typeOfRequest at the click, so a caller can change it before opening the pop-up again.
    // A PopUpResult would fix the value here.
    addButton(translate("Repeat"), dp(BUTTON_WIDTH), "plainDark")
        ->addEventListener(display::PointerEvent::CLICK, this, [this] { close(true, typeOfRequest); });
}

void ServerConnectionProblem::setMessage(const QString& message) {
    MessageCallout::setMessage(message.isEmpty() ? translate("There was a problem with the server connection!")
                                                 : message);
}

} // namespace fennick::toolkit
