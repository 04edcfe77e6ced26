#pragma once

// Posts a form and hands back the text of the answer. Reach it by service<HttpTransport>().

#include "platform/core/Clock.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace fennick::platform {

/// A form may hold a password, so it is never logged.
using FormFields = std::map<QString, QString>;

struct HttpRequest {
    QString url;
    FormFields fields;
    /// From the call until the request is on its way: name lookup, connecting and the TLS handshake.
    Milliseconds connectTimeout = 3000ms;
    /// The longest silence after that.
    Milliseconds idleTimeout = 1000ms;
    /// From the call to the whole answer, so that a peer that trickles cannot hold the request for ever.
    Milliseconds deadline = 10s;
    /// The most bytes of an answer's text; reading stops as soon as an answer is longer. The longest answers that the
    /// game asks for, a page of the ranking or of the lobby, hold some 10 to 20 KB.
    qint64 sizeLimit = 1 << 20;
    /// If set, runs once the way to the server stands, just before the first byte of the request leaves, and never
    /// after that: the last moment at which the caller can note that the request may arrive. Returning false sends
    /// nothing; the request then fails without a reply, as if the server could not be reached. A request that fails
    /// before that, say at the name lookup, the connect or a proxy, never runs it.
    std::function<bool()> beforeSending;
};

/// The text of a whole answer with status 200 in no content coding; none after any other outcome, past the deadline or
/// past the size limit.
using HttpReply = std::optional<QString>;

class HttpTransport {
public:
    /// The real one. It sends a request exactly once, follows no redirect and gives up on any TLS error. It goes
    /// through the proxy that the environment names for the scheme (HttpTransportProxy.h). Why a request has failed
    /// goes to the log with the host, once for each cause in a run.
    static std::unique_ptr<HttpTransport> makeDefault();

    virtual ~HttpTransport() = default;

    /// Runs the task once, and never from inside this call. Dropping the result abandons the request.
    [[nodiscard]] virtual std::shared_ptr<Object> post(const HttpRequest& request, Task<const HttpReply&> done) = 0;
};

} // namespace fennick::platform
