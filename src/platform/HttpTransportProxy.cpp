#include "platform/HttpTransportProxy.h"

#include "platform/core/ProcessWide.h"

#include <QHostAddress>
#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace fennick::platform {

namespace {

/// The variables whose proxy cannot be used and have been told about, each with its value and the reason: once in a
/// run is enough.
struct UnusableProxies {
    std::set<QString> told;
};

struct Variable {
    QString name;
    QString value;
};

/// The variable in lower case, or else in capitals.
Variable environmentVariable(const char* name) {
    for (const QByteArray& spelling : {QByteArray(name), QByteArray(name).toUpper()}) {
        const QString value = qEnvironmentVariable(spelling).trimmed();
        if (!value.isEmpty())
            return {QString::fromLatin1(spelling), value};
    }
    return {};
}

/// Whether an entry of no_proxy names the host: "*" for all, the name or address itself, "name:port" or
/// "[address]:port" for that port only, ".domain" or "*.domain" for the names under the domain, or a range of
/// addresses such as "10.0.0.0/8".
bool exempts(QString entry, const QString& host, int port) {
    if (entry == u"*")
        return true;
    const QHostAddress address(host);
    if (entry.contains('/')) {
        const auto [network, length] = QHostAddress::parseSubnet(entry);
        return !network.isNull() && address.isInSubnet(network, length);
    }
    // An address of IPv6 has colons of its own, so only one in brackets can have a port.
    qsizetype portAt = -1;
    if (entry.startsWith('[')) {
        const qsizetype close = entry.indexOf(']');
        if (close < 0 || (close + 1 < entry.size() && entry[close + 1] != ':'))
            return false;
        portAt = close + 1 < entry.size() ? close + 1 : -1;
    } else if (entry.count(':') == 1) {
        portAt = entry.indexOf(':');
    }
    if (portAt >= 0) {
        if (entry.mid(portAt + 1) != QString::number(port))
            return false;
        entry.truncate(portAt);
    }
    if (entry.startsWith('[') && entry.endsWith(']'))
        entry = entry.mid(1, entry.size() - 2);
    if (entry.startsWith(u"*."))
        entry.remove(0, 1);
    if (entry.startsWith('.'))
        return host.endsWith(entry, Qt::CaseInsensitive);
    return host.compare(entry, Qt::CaseInsensitive) == 0 || (!address.isNull() && address == QHostAddress(entry));
}

/// A proxy's address as it is written, without whatever comes before its last "@", which may be a password, even one
/// with a "/" in it. Read by hand, since QUrl tells nothing of an address that it refuses, such as one with the port
/// 70000.
struct WrittenAddress {
    QString scheme;
    QString host;
    QString port;

    explicit WrittenAddress(const QString& setting) {
        const qsizetype schemeEnd = setting.indexOf(u"://");
        if (schemeEnd >= 0)
            scheme = setting.left(schemeEnd).toLower();
        const QString rest = setting.mid(schemeEnd < 0 ? 0 : schemeEnd + 3);
        const QRegularExpression form(R"(^(\[[^\]/?#]*\]|[^:/?#]*)(?::([^/?#]*))?)");
        const QRegularExpressionMatch match = form.match(rest.mid(rest.lastIndexOf('@') + 1));
        host = match.captured(1);
        port = match.captured(2);
    }

    [[nodiscard]] QString shown() const {
        return (scheme.isEmpty() ? QString() : scheme + "://") + host + (port.isEmpty() ? QString() : ':' + port);
    }
};

struct ProxyChoice {
    std::optional<QNetworkProxy> proxy;
    /// Why there is none.
    const char* refusal = nullptr;
};

/// What a variable such as https_proxy names: "http://user:password@host:port", the scheme may be left out, or a
/// "socks5://" one.
ProxyChoice proxyFrom(const QString& setting) {
    const WrittenAddress written(setting);
    QNetworkProxy::ProxyType type = QNetworkProxy::HttpProxy;
    if (written.scheme == u"socks5" || written.scheme == u"socks5h")
        type = QNetworkProxy::Socks5Proxy;
    else if (!written.scheme.isEmpty() && written.scheme != u"http")
        return {.refusal = "only proxies of http:// and socks5:// can be used"};
    bool numeric = false;
    const uint port = written.port.toUInt(&numeric);
    if (!written.port.isEmpty() && (!numeric || port == 0 || port > 65535))
        return {.refusal = "its port is not a number from 1 to 65535"};
    const QUrl url(setting.contains(u"://") ? setting : "http://" + setting);
    if (!url.isValid() || url.host().isEmpty())
        return {.refusal = "it is no address of a proxy"};
    return {QNetworkProxy(type, url.host(),
                          static_cast<quint16>(url.port(type == QNetworkProxy::HttpProxy ? 80 : 1080)),
                          url.userName(QUrl::FullyDecoded), url.password(QUrl::FullyDecoded))};
}

/// One line, once in a run for each setting, since every request meets it again.
void tellUnusable(const Variable& variable, const char* refusal) {
    if (!processWide<UnusableProxies>().told.insert(variable.name + '=' + variable.value + ' ' + refusal).second)
        return;
    qWarning("The proxy that %s names, %s, cannot be used: %s. The game plays offline.", qUtf8Printable(variable.name),
             qUtf8Printable(WrittenAddress(variable.value).shown()), refusal);
}

} // namespace

std::optional<QNetworkProxy> proxyFor(const QUrl& url) {
    const QString host = url.host();
    const int port = url.port(url.scheme() == u"https" ? 443 : 80);
    const auto exempt = [&] {
        const QStringList entries = environmentVariable("no_proxy").value.split(',', Qt::SkipEmptyParts);
        return std::ranges::any_of(entries, [&](const QString& entry) { return exempts(entry.trimmed(), host, port); });
    };
    if (host == u"localhost" || QHostAddress(host).isLoopback() || exempt())
        return QNetworkProxy::NoProxy;
    Variable setting = environmentVariable(url.scheme() == u"https" ? "https_proxy" : "http_proxy");
    if (setting.value.isEmpty())
        setting = environmentVariable("all_proxy");
    if (setting.value.isEmpty())
        return QNetworkProxy::NoProxy;
    ProxyChoice choice = proxyFrom(setting.value);
    // Qt's CONNECT line names such an address without the brackets that set it apart from the port.
    if (choice.proxy && choice.proxy->type() == QNetworkProxy::HttpProxy &&
        QHostAddress(host).protocol() == QAbstractSocket::IPv6Protocol)
        choice = {.refusal = "an http proxy cannot be asked for an address of IPv6"};
    if (choice.refusal)
        tellUnusable(setting, choice.refusal);
    return choice.proxy;
}

} // namespace fennick::platform
