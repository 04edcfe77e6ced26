/*
 * Works on the process's own environment, so child processes inherit it.
 */
#include "support/Environment.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <ctime>

namespace fennick::test {

Environment::Environment() {
    // The lookahead spares QT_PLUGIN_PATH. (?i) covers only the last alternative, so HTTP_PROXY
    // and https_proxy both go.
    const QRegularExpression unwanted("^(LANGUAGE|QT_(?!PLUGIN_PATH).*|SDL_.*|(?i).*_proxy)$");
    for (const QString& name : QProcessEnvironment::systemEnvironment().keys().filter(unwanted))
        qunsetenv(qPrintable(name));

    for (const char* name : {"TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(folder_.path()));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC0");
    // The C library takes up the new TZ here.
    tzset();
}

} // namespace fennick::test
