#pragma once

// Opens an address in the system's browser.

#include <QUrl>

#include <functional>

namespace fennick::platform {

/// Reaching the browser takes Qt Gui, so the app fills processWide<UrlOpener>() with QDesktopServices::openUrl.
struct UrlOpener {
    std::function<bool(const QUrl&)> open;
};

/// False when no browser could be started. An address that is not set opens nothing.
bool openUrl(const QString& address);

} // namespace fennick::platform
