#include "server/GameServerConnection.h"

#include "foundation/settings/SettingsKeys.h"
#include "platform/core/ProcessWide.h"

#include <QHostAddress>
#include <QUrl>

namespace fennick::server {

namespace {

/// The base URL last refused, so that the log names it once and not at every request.
struct RefusedAddress {
    QString baseUrl;
};

bool onLoopback(const QUrl& url) {
    const QString host = url.host();
    return host == u"localhost" || QHostAddress(host).isLoopback();
}

/// The form may hold a password, so it goes out encrypted, unless it stays on this device.
bool admitted(const QString& baseUrl, const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (url.scheme() == u"https" || (url.scheme() == u"http" && onLoopback(url)))
        return true;
    // Without a base URL there is no server to warn about.
    if (!baseUrl.isEmpty() && std::exchange(processWide<RefusedAddress>().baseUrl, baseUrl) != baseUrl) {
        qWarning("The game server's address %s is refused: it must begin with https://, as passwords travel in the "
                 "requests.",
                 qUtf8Printable(QUrl(baseUrl).toDisplayString(QUrl::RemoveUserInfo)));
    }
    return false;
}

} // namespace

void GameServerConnection::submitRequest(const QString& route, FormFields fields, Decoder decoder,
                                         QString multiLineKey) {
    decoder_ = std::move(decoder);
    multiLineKey_ = std::move(multiLineKey);
    const QString baseUrl = foundation::SettingsKeys::gameServerUrl();
    platform::HttpRequest request{.url = baseUrl + route, .fields = std::move(fields)};
    if (patient_)
        request.idleTimeout = request.deadline;
    if (beforeSending_) {
        request.beforeSending = [connection = weak(this)] {
            const auto self = connection.lock();
            if (!self)
                return false;
            self->heldBack_ = !self->beforeSending_();
            return !self->heldBack_;
        };
    }
    if (admitted(baseUrl, request.url)) {
        exchange_ = service<platform::HttpTransport>().post(request, taskFinished_);
        return;
    }
    // Nothing is sent, and the attempt fails as against a server that cannot be reached.
    exchange_ = make<Lifetime>();
    callLater({exchange_, [done = taskFinished_] { done(std::nullopt); }});
}

FormFields GameServerConnection::pagingFields(const Paging& paging) {
    return {{"page", QString::number(paging.requestedPage)},
            {"results_per_page", QString::number(paging.resultsPerPage)}};
}

Outcome GameServerConnection::decode(const platform::HttpReply& reply) const {
    if (!reply)
        return Outcome::REQUEST_ABORT;
    ResponseReader reader(*reply, multiLineKey_);
    if (reader.damaged())
        return Outcome::RESPONSE_DAMAGED;
    const Commit commit = decoder_(reader);
    return reader.damaged() ? Outcome::RESPONSE_DAMAGED : commit();
}

} // namespace fennick::server
