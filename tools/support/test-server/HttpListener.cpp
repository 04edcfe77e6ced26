#include "test-server/HttpListener.h"

#include "test-server/GameServer.h"

#include <httplib.h>

namespace fennick::test_server {

namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr auto CONTENT_TYPE = "text/plain; charset=utf-8";
constexpr auto UNCOMPRESSED_TYPE = "application/octet-stream";
/// With a client that has connected and says nothing. On a busy machine it may just be waiting for a processor.
constexpr std::chrono::seconds PATIENCE{30};
constexpr std::size_t ENDLESS_LINE_LENGTH = 4096;

void respond(GameServer& server, const httplib::Request& request, httplib::Response& response) {
    Form form;
    for (const auto& [name, value] : request.params)
        form.fields[QString::fromStdString(name)] = QString::fromStdString(value);

    const Answer answer = server.serve(QString::fromStdString(request.path), form);
    response.status = answer.status;
    auto text = std::make_shared<const std::string>(answer.text.toStdString());
    switch (answer.delivery) {
    case Answer::Delivery::WHOLE:
        response.set_content(*text, CONTENT_TYPE);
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

} // namespace

HttpListener::HttpListener(GameServer& server, int port) : http_(std::make_unique<httplib::Server>()) {
    http_->Post(".*", [&server](const httplib::Request& request, httplib::Response& response) {
        respond(server, request, response);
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

    if (port == 0)
        port = http_->bind_to_any_port(LOOPBACK);
    else if (!http_->bind_to_port(LOOPBACK, port))
        port = -1;
    if (port < 0)
        return;

    url_ = QString("http://%1:%2").arg(LOOPBACK).arg(port);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // Until then, stop() would do nothing.
    while (!http_->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    http_->stop();
    if (thread_.joinable())
        thread_.join();
}

} // namespace fennick::test_server
