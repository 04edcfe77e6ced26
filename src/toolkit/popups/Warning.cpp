#include "toolkit/popups/Warning.h"

#include "foundation/Localization.h"

namespace fennick::toolkit {

Warning::Warning(const QString& message)
    : MessageCallout(message),
      buttonOk_(addButton(translate("Ok").toUpper(), dp(140), {.commit = false}, "plainDark")) {
    takeWarningLook();
}

} // namespace fennick::toolkit
