/*
 * Assembles a warning from a message, a single button and the warning look.
 */
#include "toolkit/popups/Warning.h"

#include "foundation/localization/Localization.h"

namespace fennick::toolkit {

namespace {

constexpr double BUTTON_WIDTH = 140; // dp

} // namespace

Warning::Warning(const QString& message)
    : MessageCallout(message),
      buttonOk_(addButton(inCapitals(translate("Ok")), dp(BUTTON_WIDTH), {.commit = false}, "plainDark")) {
    takeWarningLook();
}

} // namespace fennick::toolkit
