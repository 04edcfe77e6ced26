#pragma once

// How the transport reaches a server: straight, or through the proxy that the environment names.

#include <QNetworkProxy>
#include <QUrl>

#include <optional>

namespace fennick::platform {

/// https_proxy for https, http_proxy for http, all_proxy where that is not set, each also in capitals; and straight to
/// the server for this machine and for what no_proxy names. A proxy of http hears CONNECT, so that the server sees the
/// request itself. None where a setting names no proxy that can be used, which the log tells once in a run.
std::optional<QNetworkProxy> proxyFor(const QUrl& url);

} // namespace fennick::platform
