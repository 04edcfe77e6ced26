#include "platform/HttpTransport.h"

#include "platform/ApplicationDescriptor.h"
#include "platform/HttpTransportProxy.h"
#include "platform/core/ProcessWide.h"
#include "platform/core/Timer.h"

#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <set>

namespace fennick::platform {

namespace {

constexpr auto CONTENT_TYPE_FORM = "application/x-www-form-urlencoded";
constexpr int HTTP_STATUS_OK = 200;
constexpr int HTTP_STATUS_SWITCHING_PROTOCOLS = 101;
/// The most that a socket reads ahead of the game. The rest waits in the network, which holds the peer back.
constexpr qint64 READ_AHEAD = 64 * 1024;
/// The most bytes of the status line and headers, and of any line that frames the chunks of a body.
constexpr qsizetype HEAD_LIMIT = 32 * 1024;

// Not QUrlQuery: it leaves "+" as it is, and a server reads that as a blank.
QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

/// Some firewalls and proxies refuse a request that names no agent.
QByteArray userAgent() {
    return QByteArray(ApplicationDescriptor::NAME) + '/' + ApplicationDescriptor::VERSION_LABEL;
}

/// The server as a request's Host header names it: the host, and the port unless it is the scheme's own.
QByteArray hostOf(const QUrl& url) {
    QByteArray host = url.host(QUrl::FullyEncoded).toUtf8();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1 && url.port() != (url.scheme() == u"https" ? 443 : 80))
        host += ':' + QByteArray::number(url.port());
    return host;
}

QByteArray requestFor(const QUrl& url, const QByteArray& form) {
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (target.isEmpty())
        target = "/";
    // A server may compress an answer unless told not to.
    return "POST " + target + " HTTP/1.1\r\nHost: " + hostOf(url) + "\r\nUser-Agent: " + userAgent() +
           "\r\nAccept-Encoding: identity\r\nContent-Type: " + CONTENT_TYPE_FORM +
           "\r\nContent-Length: " + QByteArray::number(form.size()) + "\r\nConnection: close\r\n\r\n" + form;
}

/// A number in the base given and nothing else; Qt's own reading also takes signs, blanks and "0x".
std::optional<qint64> readNumber(const QByteArray& text, int base) {
    const QByteArray digits = base == 16 ? "0123456789abcdefABCDEF" : "0123456789";
    bool ok = false;
    const qint64 number = text.toLongLong(&ok, base);
    if (!ok || !std::all_of(text.begin(), text.end(), [&](char c) { return digits.contains(c); }))
        return std::nullopt;
    return number;
}

/// A name that a peer has sent, fit for a line of the log: only the characters that such names are made of, and not
/// too many of them.
QByteArray printable(const QByteArray& name) {
    constexpr qsizetype MOST = 40;
    QByteArray kept;
    for (const char c : name.left(MOST)) {
        if (std::isalnum(static_cast<unsigned char>(c)) || QByteArray("-._+, ").contains(c))
            kept += c;
    }
    return kept;
}

/// Reads an answer as it arrives: the status line and headers, then the body by its length, in chunks or up to the
/// close. Interim answers before it, such as "100 Continue" or "103 Early Hints", are passed over; "101 Switching
/// Protocols" is not one of them, since nothing else was asked for. Only an answer with status 200, its body in no
/// coding and complete by those rules, is whole.
class AnswerReader {
public:
    enum class State { READING, WHOLE, LOST };

    explicit AnswerReader(qint64 sizeLimit) : sizeLimit_(sizeLimit) {}

    State read(const QByteArray& bytes) {
        unread_ += bytes;
        qsizetype at = 0;
        while (state_ == State::READING && advance(at)) {
        }
        unread_.remove(0, at);
        if (state_ == State::READING && unread_.size() > HEAD_LIMIT)
            fail(MALFORMED);
        return state_;
    }

    /// The peer has closed. A body without a length ends there only if the close cannot be a cut, as over TLS
    /// a close without close_notify can be.
    State close(bool orderly) {
        if (state_ != State::READING)
            return state_;
        if (part_ == Part::UNTIL_CLOSE && orderly)
            state_ = State::WHOLE;
        else if (!orderly)
            fail("the secure connection was cut before the answer was whole");
        else if (part_ == Part::STATUS && headSize_ == 0 && unread_.isEmpty())
            fail("it closed the connection without an answer");
        else
            fail("it closed the connection before the answer was whole");
        return state_;
    }

    [[nodiscard]] const QByteArray& body() const { return body_; }

    /// Why the answer is lost.
    [[nodiscard]] const QString& fault() const { return fault_; }

private:
    enum class Part { STATUS, INTERIM_HEADERS, HEADERS, SIZED, CHUNK_SIZE, CHUNK, CHUNK_END, TRAILER, UNTIL_CLOSE };

    /// Reads one step from the unread bytes at the position given; false when it needs more.
    bool advance(qsizetype& at) {
        if (part_ == Part::SIZED || part_ == Part::CHUNK || part_ == Part::UNTIL_CLOSE) {
            const qint64 wanted = part_ == Part::UNTIL_CLOSE ? unread_.size() - at : remaining_;
            const qsizetype size = std::min<qint64>(wanted, unread_.size() - at);
            if (size == 0)
                return false;
            if (!take(unread_.mid(at, size)))
                return false;
            at += size;
            remaining_ -= size;
            if (part_ == Part::SIZED && remaining_ == 0)
                state_ = State::WHOLE;
            else if (part_ == Part::CHUNK && remaining_ == 0)
                part_ = Part::CHUNK_END;
            return true;
        }
        const qsizetype end = unread_.indexOf('\n', at);
        if (end < 0)
            return false;
        QByteArray line = unread_.mid(at, end - at);
        if (line.endsWith('\r'))
            line.chop(1);
        // All interim answers count as part of the head, so that no peer can keep sending them.
        if (part_ == Part::STATUS || part_ == Part::INTERIM_HEADERS || part_ == Part::HEADERS || part_ == Part::TRAILER)
            headSize_ += end + 1 - at;
        at = end + 1;
        if (headSize_ > HEAD_LIMIT)
            return fail(MALFORMED);
        return readLine(line);
    }

    bool readLine(const QByteArray& line) {
        switch (part_) {
        case Part::STATUS:
            return readStatus(line);
        case Part::INTERIM_HEADERS:
            // What they say is of no use here.
            if (line.isEmpty())
                part_ = Part::STATUS;
            return true;
        case Part::HEADERS:
            return line.isEmpty() ? startBody() : readHeader(line);
        case Part::CHUNK_SIZE:
            return readChunkSize(line);
        case Part::CHUNK_END:
            part_ = Part::CHUNK_SIZE;
            return line.isEmpty() || fail(MALFORMED);
        case Part::TRAILER:
            if (line.isEmpty())
                state_ = State::WHOLE;
            return true;
        default:
            return fail(MALFORMED);
        }
    }

    bool readStatus(const QByteArray& line) {
        // "HTTP/1.1 200 OK"; the reason may be missing.
        const bool wellFormed =
            line.size() >= 12 && line.startsWith("HTTP/1.") && line[8] == ' ' && (line.size() == 12 || line[12] == ' ');
        const std::optional<qint64> status = wellFormed ? readNumber(line.mid(9, 3), 10) : std::nullopt;
        if (status && *status / 100 == 1 && *status != HTTP_STATUS_SWITCHING_PROTOCOLS) {
            part_ = Part::INTERIM_HEADERS;
            return true;
        }
        part_ = Part::HEADERS;
        if (!status)
            return fail(MALFORMED);
        return status == HTTP_STATUS_OK || fail(QString("it answered with the status %1").arg(*status));
    }

    bool readHeader(const QByteArray& line) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        if (colon <= 0 || name.contains(' ') || name.contains('\t'))
            return fail(MALFORMED);
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            const auto length = readNumber(value, 10);
            if (!length || (length_ && *length_ != *length))
                return fail(MALFORMED);
            length_ = length;
        } else if (name == "transfer-encoding") {
            transferEncoding_ += (transferEncoding_.isEmpty() ? "" : ", ") + value.toLower();
        } else if (name == "content-encoding") {
            // Compressed, or in any coding but none: the text is not what the server meant.
            for (const QByteArray& coding : value.toLower().split(',')) {
                const QByteArray name = coding.trimmed();
                if (!name.isEmpty() && name != "identity")
                    contentCodings_.append(name);
            }
        }
        return true;
    }

    bool startBody() {
        if (!contentCodings_.isEmpty())
            return failInCoding(contentCodings_.join(", "));
        if (!transferEncoding_.isEmpty()) {
            // Nothing but chunks was asked for.
            part_ = Part::CHUNK_SIZE;
            return transferEncoding_ == "chunked" || failInCoding(transferEncoding_);
        }
        if (!length_) {
            part_ = Part::UNTIL_CLOSE;
            return true;
        }
        part_ = Part::SIZED;
        remaining_ = *length_;
        if (remaining_ > sizeLimit_)
            return failTooLong();
        if (remaining_ == 0)
            state_ = State::WHOLE;
        return true;
    }

    bool readChunkSize(const QByteArray& line) {
        // The size may be followed by extensions, which mean nothing here.
        const auto size = readNumber(line.split(';').front().trimmed(), 16);
        if (!size)
            return fail(MALFORMED);
        if (*size > sizeLimit_ - body_.size())
            return failTooLong();
        remaining_ = *size;
        part_ = remaining_ == 0 ? Part::TRAILER : Part::CHUNK;
        return true;
    }

    bool take(const QByteArray& bytes) {
        if (body_.size() + bytes.size() > sizeLimit_)
            return failTooLong();
        body_ += bytes;
        return true;
    }

    static constexpr auto MALFORMED = "its answer is not well formed";

    bool failInCoding(const QByteArray& codings) {
        return fail(QString("it answered in the coding %1, which was not asked for").arg(printable(codings)));
    }

    bool failTooLong() { return fail(QString("its answer is longer than %1 bytes").arg(sizeLimit_)); }

    bool fail(const QString& fault) {
        state_ = State::LOST;
        fault_ = fault;
        return false;
    }

    const qint64 sizeLimit_;
    State state_ = State::READING;
    Part part_ = Part::STATUS;
    QByteArray unread_;
    qsizetype headSize_ = 0;
    std::optional<qint64> length_;
    QByteArray transferEncoding_;
    QByteArrayList contentCodings_;
    qint64 remaining_ = 0;
    QByteArray body_;
    QString fault_;
};

/// The causes of failure that the log has told: once in a run is enough, as the next request may well meet it again.
struct ToldFailures {
    std::set<QString> causes;
};

/// A span as a person writes it.
QString spanOf(Milliseconds span) {
    const auto count = span.count();
    return count % 1000 == 0 ? QString("%1 s").arg(count / 1000) : QString("%1 ms").arg(count);
}

/// One request on its way, on a connection of its own.
class Exchange final : public Object {
public:
    Exchange(const HttpRequest& request, Task<const HttpReply&> done)
        : done_(std::move(done)), beforeSending_(request.beforeSending), idleTimeout_(request.idleTimeout),
          reader_(request.sizeLimit) {}

    void start(const HttpRequest& request) {
        deadlineTimer_.startOnce(request.deadline,
                                 {this, [this, deadline = request.deadline] {
                                      fail("its answer did not come whole within " + spanOf(deadline));
                                  }});
        const QUrl url(request.url);
        const bool valid =
            url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
        std::optional<QNetworkProxy> proxy = valid ? proxyFor(url) : std::nullopt;
        if (!proxy) {
            // Neither is the server's fault: the address has been refused before, and the proxy has been told about.
            idleTimer_.startOnce(0ms, {this, [this] { finish(std::nullopt); }});
            return;
        }
        host_ = QString::fromUtf8(hostOf(url));
        // What an http proxy hears in the CONNECT; Qt would name another agent.
        proxy->setRawHeader("User-Agent", userAgent());
        proxy_ = *proxy;
        failAfter(request.connectTimeout,
                  "it could not be reached within " + spanOf(request.connectTimeout) + throughProxy());
        request_ = requestFor(url, encodeForm(request.fields));
        const bool secure = url.scheme() == u"https";
        if (secure) {
            auto socket = std::make_unique<QSslSocket>();
            // Over TLS a plain close may be a cut made by anyone on the way; the peer's own end is close_notify.
            // Told at once, since the close may come right behind it.
            QObject::connect(socket.get(), &QSslSocket::alertReceived, &context_,
                             [this](QSsl::AlertLevel, QSsl::AlertType type, const QString&) {
                                 orderlyClose_ = orderlyClose_ || type == QSsl::AlertType::CloseNotify;
                             });
            socket_ = std::move(socket);
            // Nothing goes out before the peer has proved who it is; any TLS error ends the handshake.
            on(&QSslSocket::encrypted, &Exchange::write);
        } else {
            socket_ = std::make_unique<QTcpSocket>();
            orderlyClose_ = true;
            on(&QTcpSocket::connected, &Exchange::write);
        }
        socket_->setProxy(*proxy);
        socket_->setReadBufferSize(READ_AHEAD);
        on(&QTcpSocket::bytesWritten, &Exchange::noteWritten);
        on(&QTcpSocket::readyRead, &Exchange::readArrived);
        on(&QTcpSocket::errorOccurred, &Exchange::endOnError);
        on(&QTcpSocket::disconnected, &Exchange::endAtClose);
        const auto port = static_cast<quint16>(url.port(secure ? 443 : 80));
        if (secure)
            static_cast<QSslSocket*>(socket_.get())->connectToHostEncrypted(url.host(), port);
        else
            socket_->connectToHost(url.host(), port);
    }

private:
    void failAfter(Milliseconds delay, const QString& cause) {
        idleTimer_.startOnce(delay, {this, [this, cause] { fail(cause); }});
    }

    /// Queued, because a socket reports from inside its own calls, even from inside connectToHost, where neither
    /// running the task nor dropping the socket is safe.
    template <class Socket, class... Args>
    void on(void (Socket::*signal)(Args...), void (Exchange::*handler)()) {
        QObject::connect(
            static_cast<Socket*>(socket_.get()), signal, &context_,
            [this, handler] {
                const auto alive = shared(this);
                if (socket_)
                    (this->*handler)();
            },
            Qt::QueuedConnection);
    }

    /// The caller may still hold the request back, and then nothing of it has left.
    void write() {
        if (beforeSending_ && !beforeSending_())
            return finish(std::nullopt);
        socket_->write(std::exchange(request_, {}));
    }

    /// The connect time-out ends once all of the request has gone out.
    void noteWritten() {
        if (!sent_ && socket_->bytesToWrite() == 0) {
            sent_ = true;
            failAfterSilence();
        }
    }

    void readArrived() {
        if (socket_->bytesAvailable() == 0)
            return;
        failAfterSilence();
        judge(reader_.read(socket_->readAll()));
    }

    void failAfterSilence() { failAfter(idleTimeout_, "it was silent for " + spanOf(idleTimeout_)); }

    void endOnError() {
        if (socket_->error() == QAbstractSocket::RemoteHostClosedError)
            endAtClose();
        else
            fail(socketFault());
    }

    /// Mostly Qt's words for it: they are short and tell, for one, which test a certificate has failed.
    [[nodiscard]] QString socketFault() const {
        const auto* secure = qobject_cast<const QSslSocket*>(socket_.get());
        QStringList faults;
        for (const QSslError& error : secure ? secure->sslHandshakeErrors() : QList<QSslError>{})
            faults.append(error.errorString());
        if (!faults.isEmpty())
            return faults.join("; ");
        const QString proxy = "the proxy " + proxyAddress();
        switch (socket_->error()) {
        case QAbstractSocket::ProxyAuthenticationRequiredError:
            return proxy + (proxy_.user().isEmpty() ? " asks for a user name and password"
                                                    : " refuses the user name and password given");
        case QAbstractSocket::SocketAccessError:
            // Which is how Qt tells that an http proxy has refused the CONNECT, with 403 or 405.
            if (proxy_.type() == QNetworkProxy::HttpProxy)
                return proxy + " refuses the way to it";
            break;
        case QAbstractSocket::ProxyConnectionRefusedError:
        case QAbstractSocket::ProxyConnectionClosedError:
        case QAbstractSocket::ProxyConnectionTimeoutError:
        case QAbstractSocket::ProxyNotFoundError:
        case QAbstractSocket::ProxyProtocolError:
            // Qt's words name the proxy already, but not which.
            return socket_->errorString() + " (" + proxyAddress() + ')';
        default:
            break;
        }
        return socket_->errorString() + throughProxy();
    }

    [[nodiscard]] QString proxyAddress() const {
        const QString host = proxy_.hostName();
        return (host.contains(':') ? '[' + host + ']' : host) + ':' + QString::number(proxy_.port());
    }

    [[nodiscard]] QString throughProxy() const {
        return proxy_.type() == QNetworkProxy::NoProxy ? QString() : " through the proxy " + proxyAddress();
    }

    void endAtClose() {
        readArrived();
        if (socket_)
            judge(reader_.close(orderlyClose_));
    }

    void judge(AnswerReader::State state) {
        if (state == AnswerReader::State::WHOLE)
            finish(QString::fromUtf8(reader_.body()));
        else if (state == AnswerReader::State::LOST)
            fail(reader_.fault());
    }

    /// One line tells the cause, with the host, but never the form: passwords travel in it.
    void fail(const QString& cause) {
        if (processWide<ToldFailures>().causes.insert(cause).second)
            qWarning("A request to %s failed: %s.", qUtf8Printable(host_), qUtf8Printable(cause));
        finish(std::nullopt);
    }

    void finish(const HttpReply& reply) {
        idleTimer_.stop();
        deadlineTimer_.stop();
        if (socket_) {
            // At once: whatever a peer still sends is refused by the closed connection, not read.
            socket_->disconnect(&context_);
            socket_->abort();
            socket_.reset();
        }
        done_(reply);
    }

    Task<const HttpReply&> done_;
    const std::function<bool()> beforeSending_;
    const Milliseconds idleTimeout_;
    AnswerReader reader_;
    /// Who failed, for the log.
    QString host_;
    QNetworkProxy proxy_;
    QByteArray request_;
    bool sent_ = false;
    /// Whether the peer's close ends an answer without a length: always over plain TCP, over TLS after close_notify.
    bool orderlyClose_ = false;
    Timer idleTimer_;
    Timer deadlineTimer_;
    std::unique_ptr<QTcpSocket> socket_;
    // Destroyed before the socket, so that its last reports reach nobody.
    QObject context_;
};

class NetworkTransport final : public HttpTransport {
public:
    std::shared_ptr<Object> post(const HttpRequest& request, Task<const HttpReply&> done) override {
        auto exchange = make<Exchange>(request, std::move(done));
        exchange->start(request);
        return exchange;
    }
};

} // namespace

std::unique_ptr<HttpTransport> HttpTransport::makeDefault() {
    return std::make_unique<NetworkTransport>();
}

} // namespace fennick::platform
