#include "test-server/HttpListener.h"

#include "test-server/GameServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <functional>
#include <mutex>
#include <vector>

namespace fennick::test_server {

namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr auto CONTENT_TYPE = "text/plain; charset=utf-8";
constexpr auto UNCOMPRESSED_TYPE = "application/octet-stream";
/// With a client that has connected and says nothing. On a busy machine it may just be waiting for a processor.
constexpr std::chrono::seconds PATIENCE{30};
constexpr std::size_t ENDLESS_LINE_LENGTH = 4096;
constexpr std::string_view INTERIM_ANSWERS = "HTTP/1.1 103 Early Hints\r\nLink: </rules.css>; rel=preload\r\n\r\n"
                                             "HTTP/1.1 100 Continue\r\n\r\n";

std::string gzip(const std::string& text) {
    std::string compressed;
    httplib::detail::gzip_compressor().compress(text.data(), text.size(), true,
                                                [&](const char* data, std::size_t size) {
                                                    compressed.append(data, size);
                                                    return true;
                                                });
    return compressed;
}

void respond(GameServer& server, WebServerHabits habits, const httplib::Request& request, httplib::Response& response) {
    Form form;
    for (const auto& [name, value] : request.params)
        form.fields[QString::fromStdString(name)] = QString::fromStdString(value);

    const Answer answer = server.serve(QString::fromStdString(request.path), form);
    response.status = answer.status;
    auto text = std::make_shared<const std::string>(answer.text.toStdString());
    switch (answer.delivery) {
    case Answer::Delivery::WHOLE:
        // The library compresses by itself only what a request asks to be compressed.
        if (habits.compresses && !request.has_header("Accept-Encoding")) {
            response.set_content(gzip(*text), CONTENT_TYPE);
            response.set_header("Content-Encoding", "gzip");
        } else {
            response.set_content(*text, CONTENT_TYPE);
        }
        break;
    case Answer::Delivery::DROPPED:
        // The library closes the connection when the promised content fails to come.
        response.set_content_provider(1, CONTENT_TYPE,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        break;
    case Answer::Delivery::TRICKLED:
        // Called for each byte until the length is reached, the client has gone or the listener stops.
        response.set_content_provider(
            text->size(), CONTENT_TYPE,
            [&server, text, interval = answer.byteInterval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                server.pause(interval);
                return sink.write(text->data() + offset, 1);
            });
        break;
    case Answer::Delivery::ENDLESS:
        // Without a length, in chunks, until the client has gone or the listener stops. Of a type that the library
        // does not compress, so that all of it travels.
        response.set_chunked_content_provider(
            UNCOMPRESSED_TYPE, [text, sent = false](std::size_t, httplib::DataSink& sink) mutable {
                static const std::string more = std::string(ENDLESS_LINE_LENGTH - 1, 'x') + '\n';
                const std::string& next = std::exchange(sent, true) ? more : *text;
                return sink.write(next.data(), next.size());
            });
        break;
    }
}

bool sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// Passes what arrives on one socket to the other until the end; `first` runs before the first bytes are passed.
void pass(int from, int to, const std::function<void()>& first = {}) {
    std::array<char, 16 * 1024> buffer{};
    for (bool begun = false;;) {
        const ssize_t size = ::recv(from, buffer.data(), buffer.size(), 0);
        if (size <= 0)
            return;
        if (!std::exchange(begun, true) && first)
            first();
        if (!sendAll(to, {buffer.data(), static_cast<std::size_t>(size)}))
            return;
    }
}

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

/// Stands in front of the library's server, which cannot send interim answers: on each connection it sends them as
/// soon as the request begins to arrive, and passes everything else on unchanged.
class HttpListener::InterimFront {
public:
    /// On the port given, or a free one for 0; port() is -1 if it could not be had.
    InterimFront(int port, int serverPort) : serverPort_(serverPort), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address = loopback(port);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, SOMAXCONN) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptAll(); });
    }

    ~InterimFront() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            for (const int socket : open_)
                ::shutdown(socket, SHUT_RDWR);
        }
        // Ends the wait in accept().
        ::shutdown(listener_, SHUT_RDWR);
        if (acceptor_.joinable())
            acceptor_.join();
        for (std::thread& relay : relays_)
            relay.join();
        ::close(listener_);
    }

    [[nodiscard]] int port() const { return port_; }

private:
    void acceptAll() {
        while (true) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0 && (errno == EINTR || errno == ECONNABORTED))
                continue;
            if (client < 0 || !track(client))
                return;
            const std::scoped_lock lock(mutex_);
            relays_.emplace_back([this, client] { relay(client); });
        }
    }

    void relay(int client) {
        const int server = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = loopback(serverPort_);
        if (track(server) && ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            std::thread onward([client, server] {
                pass(client, server, [client] { sendAll(client, INTERIM_ANSWERS); });
                ::shutdown(server, SHUT_WR);
            });
            pass(server, client);
            // The answer is over, and so is the request.
            ::shutdown(client, SHUT_RDWR);
            onward.join();
        }
        release(server);
        release(client);
    }

    /// Keeps a socket, so that stopping can end what waits on it. False, and closed, once stopping has begun.
    bool track(int socket) {
        const std::scoped_lock lock(mutex_);
        if (stopping_ || socket < 0) {
            if (socket >= 0)
                ::close(socket);
            return false;
        }
        open_.push_back(socket);
        return true;
    }

    void release(int socket) {
        const std::scoped_lock lock(mutex_);
        if (std::erase(open_, socket) > 0)
            ::close(socket);
    }

    const int serverPort_;
    const int listener_;
    int port_ = -1;
    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<int> open_;
    /// Each ends with its connection; they are few, as a test makes them.
    std::vector<std::thread> relays_;
    std::thread acceptor_;
};

HttpListener::HttpListener(GameServer& server, int port, WebServerHabits habits)
    : http_(std::make_unique<httplib::Server>()) {
    http_->Post(".*", [&server, habits](const httplib::Request& request, httplib::Response& response) {
        respond(server, habits, request, response);
    });
    // An open connection would hold one of the few threads, and hold up stopping.
    http_->set_keep_alive_max_count(1);
    http_->set_keep_alive_timeout(PATIENCE.count());
    http_->set_read_timeout(PATIENCE);
    http_->set_tcp_nodelay(true);
    // In place of the library's options, with which two servers would silently share a port.
    http_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Behind a front, on a port of its own.
    const int inner = habits.interimAnswers ? 0 : port;
    int bound = -1;
    if (inner == 0)
        bound = http_->bind_to_any_port(LOOPBACK);
    else if (http_->bind_to_port(LOOPBACK, inner))
        bound = inner;
    if (bound >= 0 && habits.interimAnswers) {
        front_ = std::make_unique<InterimFront>(port, bound);
        bound = front_->port();
    }
    if (bound < 0)
        return;

    url_ = QString("http://%1:%2").arg(LOOPBACK).arg(bound);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Until then, stop() would do nothing.
    while (!http_->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    front_.reset();
    http_->stop();
    if (thread_.joinable())
        thread_.join();
}

} // namespace fennick::test_server
