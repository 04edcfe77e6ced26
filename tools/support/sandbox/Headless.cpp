/*
 * Chooses Qt's platform through the environment, which QApplication reads while it is constructed;
 * the temporary runtime folder lasts as long as this object.
 */
#include "sandbox/Headless.h"

namespace fennick::tools {

Headless::Headless(Rule rule) {
    if (rule == ALWAYS || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_SCALE_FACTOR");
    }
    // Qt warns if there is none.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder_.emplace().path()));
}

} // namespace fennick::tools
