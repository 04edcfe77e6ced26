#pragma once

// A GameServer that the app of this process talks to, on the app's own clock. With a manual clock nothing happens
// until that is advanced: the server sees a request when it goes out, and the reply arrives `latency` later. A fault
// that holds the reply up makes it later on that clock, and lost when it passes the request's idle time-out or
// deadline. A stall holds up the work as well, directly: the server acts once the clock has passed it, whether or not
// the app still waits, and serves other requests meanwhile. Over sockets it holds up only the reply, since the
// listener's thread cannot wait for a manual clock.

#include "test-server/GameServer.h"

#include <mutex>

namespace fennick::test_server {

class HttpListener;

enum class Wire {
    /// No sockets and no threads, so every run is the same.
    DIRECT,
    /// The app's real transport, and HTTP on the loopback interface. An exchange blocks, so it needs the manual clock.
    SOCKETS,
};

class EmbeddedServer final : public GameServer {
public:
    /// Takes the place of the app's transport, and calls connectApp().
    explicit EmbeddedServer(Wire wire = Wire::DIRECT);
    ~EmbeddedServer();

    [[nodiscard]] const QString& url() const { return url_; }
    /// Puts the server's URL into the settings. Call it again after they have been registered anew.
    void connectApp() const;

    Milliseconds latency = 20ms;

private:
    class Transport;

    void exchange(const platform::HttpRequest& request, Task<const platform::HttpReply&> done);
    /// Fills the reply once the server has acted.
    void postDirectly(const platform::HttpRequest& request, std::shared_ptr<platform::HttpReply> reply);
    platform::HttpReply replyOf(const Answer& answer);
    platform::HttpReply postOverSockets(const platform::HttpRequest& request);

    /// What faults have held up the exchange under way: in all, and the longest silence.
    struct Hold {
        Milliseconds total{0};
        Milliseconds longest{0};
    };

    void hold(Milliseconds duration);
    Hold takeHold();

    std::mutex holdMutex_;
    Hold hold_;
    std::unique_ptr<HttpListener> listener_;
    std::unique_ptr<platform::HttpTransport> network_;
    QString url_ = "https://game-server.test";
    /// The transport may outlive the server.
    std::shared_ptr<Lifetime> lifetime_ = make<Lifetime>();
};

} // namespace fennick::test_server
