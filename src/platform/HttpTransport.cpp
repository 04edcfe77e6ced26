#include "platform/HttpTransport.h"

#include "platform/core/Timer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace fennick::platform {

namespace {

constexpr auto CONTENT_TYPE_FORM = "application/x-www-form-urlencoded";
constexpr int HTTP_STATUS_OK = 200;

// Not QUrlQuery: it leaves "+" as it is, and a server reads that as a blank.
QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

/// A body that cannot be rewound. Given any other, Qt silently posts it again when the peer closes without an answer.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : unread_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    [[nodiscard]] bool isSequential() const override { return true; }
    /// Qt may take another connection for as long as nothing has gone out.
    bool reset() override { return !touched_; }
    [[nodiscard]] qint64 bytesAvailable() const override { return unread_.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        if (unread_.isEmpty())
            return -1;
        touched_ = true;
        const qint64 size = std::min<qint64>(maxSize, unread_.size());
        std::copy_n(unread_.constData(), size, data);
        unread_.remove(0, size);
        return size;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray unread_;
    bool touched_ = false;
};

/// An answer that names no length ends when the peer closes. If that comes very quickly, Qt has all of it, and yet
/// takes the close for a reason to send the request again.
bool arrivedWhole(const QNetworkReply& reply) {
    const bool endsAtClose = !reply.hasRawHeader("Content-Length") && !reply.hasRawHeader("Transfer-Encoding");
    return reply.error() == QNetworkReply::NoError ||
           (endsAtClose && reply.error() == QNetworkReply::ContentReSendError);
}

/// One request on its way.
class Exchange final : public Object {
public:
    explicit Exchange(Task<const HttpReply&> done) : done_(std::move(done)) {}
    ~Exchange() override { closeReply(); }

    void failAfter(Milliseconds delay) {
        idleTimer_.startOnce(delay, {this, [this] { finish(std::nullopt); }});
    }

    /// Called when an answer has passed the size limit.
    std::function<void()> onCut;

    void watch(QNetworkReply* reply, const HttpRequest& request) {
        reply_ = reply;
        sizeLimit_ = request.sizeLimit;
        deadlineTimer_.startOnce(request.deadline, {this, [this] { finish(std::nullopt); }});
        const auto restartIdleTime = [this, idleTimeout = request.idleTimeout] { failAfter(idleTimeout); };
        QObject::connect(reply, &QNetworkReply::requestSent, &connections_, restartIdleTime);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &connections_, restartIdleTime);
        QObject::connect(reply, &QNetworkReply::readyRead, &connections_, [this, restartIdleTime] {
            const auto alive = shared(this);
            restartIdleTime();
            takeArrivedText();
        });
        QObject::connect(reply, &QNetworkReply::finished, &connections_, [this] {
            const auto alive = shared(this);
            if (takeArrivedText())
                finish(readReply());
        });
    }

private:
    /// Taken as it comes, so that an answer past the limit ends then and there instead of being gathered first.
    /// Returns whether the exchange goes on.
    bool takeArrivedText() {
        text_ += reply_->readAll();
        if (text_.size() <= sizeLimit_)
            return true;
        const auto cut = onCut;
        finish(std::nullopt);
        if (cut)
            cut();
        return false;
    }

    HttpReply readReply() {
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (!arrivedWhole(*reply_) || status != HTTP_STATUS_OK)
            return std::nullopt;
        return QString::fromUtf8(text_);
    }

    void finish(const HttpReply& reply) {
        idleTimer_.stop();
        deadlineTimer_.stop();
        closeReply();
        done_(reply);
    }

    void closeReply() {
        if (!reply_)
            return;
        reply_->disconnect(&connections_);
        // Called while the reply hands over data, abort() leaves the connection open, and Qt goes on reading all that
        // the peer sends.
        QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
        reply_->deleteLater();
        reply_ = nullptr;
    }

    Task<const HttpReply&> done_;
    Timer idleTimer_;
    Timer deadlineTimer_;
    QObject connections_;
    QPointer<QNetworkReply> reply_;
    qint64 sizeLimit_ = 0;
    QByteArray text_;
};

class NetworkTransport final : public HttpTransport {
public:
    std::shared_ptr<Object> post(const HttpRequest& request, Task<const HttpReply&> done) override {
        auto exchange = make<Exchange>(std::move(done));
        const QUrl url(request.url);
        if (url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https")) {
            exchange->watch(send(url, encodeForm(request.fields)), request);
            // An abort does not always close a connection on which data streams in, and Qt would go on reading from
            // it. A new manager closes them all; a request under way on the old one ends as lost at its time-out.
            exchange->onCut = [context = QPointer<QObject>(&context_), this] {
                if (!context)
                    return;
                cut_ = true;
                QMetaObject::invokeMethod(
                    context, [this] { dropManagerIfCut(); }, Qt::QueuedConnection);
            };
            exchange->failAfter(request.connectTimeout);
        } else {
            exchange->failAfter(0ms);
        }
        return exchange;
    }

private:
    QNetworkReply* send(const QUrl& url, const QByteArray& form) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, CONTENT_TYPE_FORM);
        request.setHeader(QNetworkRequest::ContentLengthHeader, form.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        // A redirect would hand the password in the form to another host.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

        // Made at first use: it loads the TLS libraries, which a run without a server never needs.
        dropManagerIfCut();
        if (!manager_)
            manager_.emplace();
        auto* body = new OneWayBody(form);
        QNetworkReply* reply = manager_->post(request, body);
        body->setParent(reply);
        return reply;
    }

    void dropManagerIfCut() {
        if (std::exchange(cut_, false))
            manager_.reset();
    }

    QObject context_;
    std::optional<QNetworkAccessManager> manager_;
    bool cut_ = false;
};

} // namespace

std::unique_ptr<HttpTransport> HttpTransport::makeDefault() {
    return std::make_unique<NetworkTransport>();
}

} // namespace fennick::platform
