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

class HttpListener {
public:
    /// Port 0 takes a free one.
    explicit HttpListener(GameServer& server, int port = 0);
    ~HttpListener();

    /// The base URL; empty if the port could not be had.
    [[nodiscard]] const QString& url() const { return url_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    QString url_;
};

} // namespace fennick::test_server
