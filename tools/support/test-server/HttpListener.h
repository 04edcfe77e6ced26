#pragma once

// Serves a GameServer over HTTP on the loopback interface, on threads of its own, for as long as it lives.

#include <QString>

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace fennick::test_server {

class GameServer;

/// What a web server in front of the game server may do, which HTTP allows and the game has to bear.
struct WebServerHabits {
    /// "103 Early Hints" and "100 Continue" ahead of every answer.
    bool interimAnswers = false;
    /// Compresses every whole answer with gzip unless the request names the codings that it takes.
    bool compresses = false;
};

class HttpListener {
public:
    /// Port 0 takes a free one.
    explicit HttpListener(GameServer& server, int port = 0, WebServerHabits habits = {});
    ~HttpListener();

    /// The base URL; empty if the port could not be had.
    [[nodiscard]] const QString& url() const { return url_; }

private:
    class InterimFront;

    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    std::unique_ptr<InterimFront> front_;
    QString url_;
};

} // namespace fennick::test_server
