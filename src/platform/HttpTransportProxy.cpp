#include "platform/HttpTransportProxy.h"

#include <QHostAddress>

#include <algorithm>

namespace fennick::platform {

namespace {

QString environmentVariable(const char* name) {
    const QString value = qEnvironmentVariable(name).trimmed();
    return value.isEmpty() ? qEnvironmentVariable(QByteArray(name).toUpper()).trimmed() : value;
}

/// Whether an entry of no_proxy names the host: the name or address itself, "name:port" for that port only,
/// ".domain" or "*.domain" for the names under the domain, or a range of addresses such as "10.0.0.0/8".
bool exempts(QString entry, const QString& host, int port) {
    const QHostAddress address(host);
    if (entry.contains('/')) {
        const auto [network, length] = QHostAddress::parseSubnet(entry);
        return !network.isNull() && address.isInSubnet(network, length);
    }
    if (entry.count(':') == 1) {
        const qsizetype colon = entry.indexOf(':');
        if (entry.mid(colon + 1) != QString::number(port))
            return false;
        entry.truncate(colon);
    }
    if (entry.startsWith(u"*."))
        entry.remove(0, 1);
    if (entry.startsWith('.'))
        return host.endsWith(entry, Qt::CaseInsensitive);
    return host.compare(entry, Qt::CaseInsensitive) == 0 || (!address.isNull() && address == QHostAddress(entry));
}

/// What a variable such as https_proxy names: "http://user:password@host:port", the scheme may be left out, or a
/// "socks5://" one. None if it names something else.
std::optional<QNetworkProxy> proxyFrom(const QString& setting) {
    const QUrl url(setting.contains(u"://") ? setting : "http://" + setting);
    const QString scheme = url.scheme().toLower();
    QNetworkProxy::ProxyType type = QNetworkProxy::HttpProxy;
    if (scheme == u"socks5" || scheme == u"socks5h")
        type = QNetworkProxy::Socks5Proxy;
    else if (scheme != u"http")
        return std::nullopt;
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return QNetworkProxy(type, url.host(), static_cast<quint16>(url.port(type == QNetworkProxy::HttpProxy ? 80 : 1080)),
                         url.userName(QUrl::FullyDecoded), url.password(QUrl::FullyDecoded));
}

} // namespace

std::optional<QNetworkProxy> proxyFor(const QUrl& url) {
    const QString host = url.host();
    const int port = url.port(url.scheme() == u"https" ? 443 : 80);
    const auto exempt = [&] {
        const QStringList entries = environmentVariable("no_proxy").split(',', Qt::SkipEmptyParts);
        return std::ranges::any_of(entries, [&](const QString& entry) { return exempts(entry.trimmed(), host, port); });
    };
    if (host == u"localhost" || QHostAddress(host).isLoopback() || exempt())
        return QNetworkProxy::NoProxy;
    QString setting = environmentVariable(url.scheme() == u"https" ? "https_proxy" : "http_proxy");
    if (setting.isEmpty())
        setting = environmentVariable("all_proxy");
    if (setting.isEmpty())
        return QNetworkProxy::NoProxy;
    return proxyFrom(setting);
}

} // namespace fennick::platform
