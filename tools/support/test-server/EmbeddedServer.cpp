/*
 * Takes the app's HTTP requests in process and delivers each reply through the app's clock.
 * Transport::post() hands a request to exchange(), which has it served directly or over sockets
 * and then schedules the reply. Waits that the base class asks for do not sleep: hold() adds them
 * up, and exchange() turns the sum into the time of delivery and decides whether the reply is
 * lost.
 */
#include "test-server/EmbeddedServer.h"

#include "foundation/settings/SettingsKeys.h"
#include "test-server/HttpListener.h"

#include <QEventLoop>

namespace fennick::test_server {

using platform::HttpReply;
using platform::HttpRequest;
using platform::HttpTransport;

class EmbeddedServer::Transport final : public HttpTransport {
public:
    using Exchange = Task<const HttpRequest&, Task<const HttpReply&>>;

    explicit Transport(Exchange exchange) : exchange_(std::move(exchange)) {}

    std::shared_ptr<Object> post(const HttpRequest& request, Task<const HttpReply&> done) override {
        auto handle = make<Lifetime>();
        // Ties the callback to the handle that the caller gets, so it has to keep that handle for
        // as long as it wants the reply.
        const Task<const HttpReply&> unlessAbandoned{handle, std::move(done)};
        if (exchange_)
            exchange_(request, unlessAbandoned);
        else
            callLater({handle, [unlessAbandoned] { unlessAbandoned(std::nullopt); }});
        return handle;
    }

private:
    Exchange exchange_;
};

// The base gets `this` before the members exist. That works because its constructor only stores
// the wait function, and the first call comes with a request.
EmbeddedServer::EmbeddedServer(Wire wire)
    : GameServer({.now = [] { return service<Clock>().currentDateTime(); },
                  .wait = [this](Milliseconds duration) { hold(duration); }}) {
    if (wire == Wire::SOCKETS) {
        listener_ = std::make_unique<HttpListener>(*this);
        network_ = HttpTransport::makeDefault();
        url_ = listener_->url();
    }
    replaceService<HttpTransport, Transport>(
        Transport::Exchange{lifetime_, std::bind_front(&EmbeddedServer::exchange, this)});
    connectApp();
}

// Defined here, where HttpListener is a complete type. Members go in reverse order: the listener
// joins its thread before the hold that this thread writes to is destroyed.
EmbeddedServer::~EmbeddedServer() = default;

void EmbeddedServer::connectApp() const {
    foundation::Settings::set(foundation::SettingsKeys::GAME_SERVER_URL, url_);
}

void EmbeddedServer::exchange(const HttpRequest& request, Task<const HttpReply&> done) {
    // Shared, because after a stall it is filled only later. It stays empty for a foreign URL or
    // when beforeSending() refuses.
    const auto reply = std::make_shared<HttpReply>();
    // Over sockets the app's own transport asks the request before it sends; here the request leaves now.
    if (request.url.startsWith(url_) && network_)
        *reply = postOverSockets(request);
    else if (request.url.startsWith(url_) && (!request.beforeSending || request.beforeSending()))
        postDirectly(request, reply);

    const Hold held = takeHold();
    // The idle time-out looks at the longest single silence, the deadline at the sum. With 20 ms
    // latency, 100 bytes trickled 50 ms apart are silent for 70 ms at most but arrive after 5020
    // ms, so a deadline of 4 s loses them at 4 s.
    const bool silent = latency + held.longest >= request.idleTimeout;
    const Milliseconds arrival = latency + held.total;
    Milliseconds due = std::min(arrival, request.deadline);
    if (silent)
        due = std::min(due, request.idleTimeout);
    const bool lost = silent || arrival >= request.deadline;
    // Reads the reply when it is due, not now: stalled work runs after the stall, and delivery
    // comes the latency after that.
    service<Clock>().schedule(
        due, {processOwner(), [done = std::move(done), reply, lost] { done(lost ? std::nullopt : *reply); }});
}

/// A stall counts as a hold, so the reply comes after the work.
void EmbeddedServer::postDirectly(const HttpRequest& request, std::shared_ptr<HttpReply> reply) {
    const Admission admission = admit(request.url.sliced(url_.size()), {request.fields});
    const std::optional<Milliseconds> stall = admission.stall();
    if (!stall) {
        *reply = replyOf(act(admission));
        return;
    }
    hold(*stall);
    // Copies the admission, since the request is only a reference and may be gone by then.
    service<Clock>().schedule(
        *stall, {lifetime_, [this, admission, reply = std::move(reply)] { *reply = replyOf(act(admission)); }});
}

HttpReply EmbeddedServer::replyOf(const Answer& answer) {
    if (answer.status != Answer::OK)
        return std::nullopt;
    switch (answer.delivery) {
    case Answer::Delivery::WHOLE:
        return answer.text;
    // Each pause ends in hold(): 200 bytes at 50 ms add 10 s to the total, but only 50 ms count as
    // silence. Bytes are those of UTF-8, so "é" makes two.
    case Answer::Delivery::TRICKLED:
        // As the listener sends it.
        for (qsizetype byte = answer.text.toUtf8().size(); byte > 0; --byte)
            pause(answer.byteInterval);
        return answer.text;
    case Answer::Delivery::DROPPED:
    case Answer::Delivery::ENDLESS:
        // The real transport ends an endless one at its size limit.
        break;
    }
    return std::nullopt;
}

HttpReply EmbeddedServer::postOverSockets(const HttpRequest& request) {
    QEventLoop loop;
    HttpReply result;
    const auto exchange = network_->post(request, {lifetime_, [&](const HttpReply& reply) {
                                                       result = reply;
                                                       loop.quit();
                                                   }});
    // Blocks until the callback quits the loop, which keeps the locals it captures alive. User
    // input waits until afterwards.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

// Locked because over sockets the listener's threads call this, while takeHold() runs on the app's
// side.
void EmbeddedServer::hold(Milliseconds duration) {
    const std::scoped_lock lock(holdMutex_);
    hold_.total += duration;
    hold_.longest = std::max(hold_.longest, duration);
}

EmbeddedServer::Hold EmbeddedServer::takeHold() {
    const std::scoped_lock lock(holdMutex_);
    return std::exchange(hold_, {});
}

} // namespace fennick::test_server
