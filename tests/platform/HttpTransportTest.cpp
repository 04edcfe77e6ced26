#include "platform/HttpTransport.h"

#include "platform/ApplicationDescriptor.h"
#include "platform/HttpTransportProxy.h"
#include "support/Fixture.h"
#include "support/RefusingProxy.h"
#include "test-server/GameServer.h"
#include "test-server/HttpListener.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <sys/socket.h>

#include <atomic>
#include <thread>

namespace fennick::platform {
namespace {

constexpr std::array PROXY_VARIABLES{"https_proxy", "HTTPS_PROXY", "http_proxy", "HTTP_PROXY",
                                     "all_proxy",   "ALL_PROXY",   "no_proxy",   "NO_PROXY"};

void unsetProxyVariables() {
    for (const char* variable : PROXY_VARIABLES)
        qunsetenv(variable);
}

/// The lines that the program has written to its standard error.
struct Warnings {
    QStringList lines;
};

/// Plays the peer by hand, on a real socket.
class HttpTransportTest : public test::Fixture {
protected:
    HttpTransportTest() {
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg)
                processWide<Warnings>().lines.append(message);
        });
        peer.listen(QHostAddress::LocalHost);
        QObject::connect(&peer, &QTcpServer::newConnection, [this] {
            socket = peer.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, from = socket] {
                socket = from;
                received += from->readAll();
            });
        });
    }

    QString url(const char* scheme = "http") const {
        return QString("%1://127.0.0.1:%2/route").arg(scheme).arg(peer.serverPort());
    }

    void post(const QString& to, FormFields fields = {{"last", "field"}}) {
        post({.url = to, .fields = std::move(fields)});
    }

    void post(const HttpRequest& request) {
        received.clear();
        replies.clear();
        exchange = service<HttpTransport>().post(request,
                                                 {owner, [this](const HttpReply& reply) { replies.push_back(reply); }});
    }

    static void pumpUntil(const std::function<bool()>& condition) {
        while (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void awaitRequest() {
        pumpUntil([this] { return received.endsWith("last=field"); });
    }

    enum class Close {
        /// Over TLS, with close_notify first.
        ORDERLY,
        /// Over TLS, a cut such as anyone on the way could make.
        PLAIN_TCP,
    };

    HttpReply answerAndClose(const QByteArray& bytes, Close close = Close::ORDERLY) {
        awaitRequest();
        socket->write(bytes);
        if (close == Close::ORDERLY) {
            socket->disconnectFromHost();
        } else {
            socket->flush();
            ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
        }
        pumpUntil([this] { return !replies.empty(); });
        return replies.front();
    }

    /// A key and a certificate of its own for the names given, such as "IP:127.0.0.1,DNS:game.example".
    static QSslConfiguration selfSigned(const QString& names) {
        QProcess openssl;
        openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=peer"
                             " -addext subjectAltName=" +
                             names + " -keyout - -out -");
        EXPECT_TRUE(openssl.waitForFinished(-1));
        const QByteArray pem = openssl.readAllStandardOutput();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(pem));
        configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        EXPECT_FALSE(configuration.privateKey().isNull() || configuration.localCertificate().isNull());
        return configuration;
    }

    /// Lets the server play the peer by hand, over TLS.
    void listenOverTls(QSslServer& server, const QSslConfiguration& configuration) {
        server.setSslConfiguration(configuration);
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this, &server] {
            QTcpSocket* from = server.nextPendingConnection();
            QObject::connect(from, &QTcpSocket::readyRead, [this, from] {
                socket = from;
                received += from->readAll();
            });
        });
    }

    /// A peer over TLS whose certificate the transport trusts, by default as this machine and as game.example.
    void listenAsTrustedPeer(const QString& names = "IP:127.0.0.1,DNS:game.example") {
        listenOverTls(trustedPeer, trusted(selfSigned(names)));
    }

    /// Makes the transport trust the certificate of the configuration given.
    QSslConfiguration trusted(const QSslConfiguration& configuration) {
        QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
        if (!trustedBefore)
            trustedBefore = trusting;
        trusting.addCaCertificate(configuration.localCertificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
        return configuration;
    }

    static QStringList& warnings() { return processWide<Warnings>().lines; }

    ~HttpTransportTest() override {
        qInstallMessageHandler(nullptr);
        unsetProxyVariables();
        if (trustedBefore)
            QSslConfiguration::setDefaultConfiguration(*trustedBefore);
    }

    QTcpSocket* socket = nullptr;
    QByteArray received;
    std::vector<HttpReply> replies;
    QTcpServer peer;
    QSslServer trustedPeer;
    std::optional<QSslConfiguration> trustedBefore;
    std::shared_ptr<Object> exchange;
};

TEST_F(HttpTransportTest, PostsAnEscapedFormAndReadsUtf8) {
    post(url(), {{"a b", "p+w &=ü\n"}, {"last", "field"}});

    EXPECT_EQ(answerAndClose("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 4\r\n\r\nZoë"), QString("Zoë"));
    EXPECT_TRUE(received.startsWith("POST /route HTTP/1.1\r\n"));
    EXPECT_TRUE(received.toLower().contains("content-type: application/x-www-form-urlencoded\r\n"));
    EXPECT_TRUE(received.endsWith("\r\n\r\na%20b=p%2Bw%20%26%3D%C3%BC%0A&last=field"));
}

TEST_F(HttpTransportTest, TheRequestNamesItsTargetHostAndLength) {
    post(url() + "?x=%C3%BC");
    awaitRequest();
    const QByteArray head = received.left(received.indexOf("\r\n\r\n") + 2);
    EXPECT_TRUE(head.startsWith("POST /route?x=%C3%BC HTTP/1.1\r\n")) << head.toStdString();
    for (const QByteArray& line :
         {"Host: 127.0.0.1:" + QByteArray::number(peer.serverPort()), QByteArray("Content-Length: 10"),
          QByteArray("Connection: close"), QByteArray("Accept-Encoding: identity"),
          QByteArray("User-Agent: Fennick/") + ApplicationDescriptor::VERSION_LABEL})
        EXPECT_TRUE(head.contains("\r\n" + line + "\r\n")) << head.toStdString();
}

TEST_F(HttpTransportTest, AnyOtherEndFailsAfterASingleRequest) {
    const QByteArray redirect = "HTTP/1.1 307 Moved\r\nConnection: close\r\nLocation: " + url().toUtf8();
    for (const QByteArray& answer : {
             QByteArray(),
             QByteArray("HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 2\r\n\r\nno"),
             QByteArray("HTTP/1.1 201 Created\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"),
             QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 50\r\n\r\ncut short"),
             QByteArray(redirect + "\r\nContent-Length: 0\r\n\r\n"),
             // Cut in a chunk, and before the last one.
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n32\r\ncut short"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nall\r\n"),
             // Malformed, or not to be read.
             QByteArray("HTTP/1.1 200 OK\r\nno colon\r\n\r\nall of it"),
             QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 9\r\n\r\nall of it"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nz\r\nall\r\n0\r\n\r\n"),
             QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nall of it"),
             QByteArray("HTTP/1.1 200 OK\r\nCookie: " + QByteArray(40'000, 'a') + "\r\n\r\nall of it"),
             // Not what was asked for, and no interim answer.
             QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: other\r\nConnection: Upgrade\r\n\r\n"
                        "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nall of it"),
             QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno"),
             QByteArray("HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n"),
             // Interim answers without end.
             QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(2000) +
                 "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nall of it",
             // Compressed, though the request asked for no coding.
             QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 9\r\n\r\nall of it"),
             QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: identity, BR\r\n\r\nall of it"),
             QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\ncontent-encoding: x-gzip\r\n\r\nall"),
         }) {
        SCOPED_TRACE(answer.toStdString());
        post(url());
        EXPECT_EQ(answerAndClose(answer), std::nullopt);
        EXPECT_EQ(received.count("POST"), 1);
    }
}

TEST_F(HttpTransportTest, InterimAnswersArePassedOverAndNoCodingIsNone) {
    for (const QByteArray& answer : {
             QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nall of it"),
             // What an interim answer says has no bearing on the answer.
             QByteArray("HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\nContent-Length: 3\r\n"
                        "Content-Encoding: gzip\r\n\r\nHTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 102\r\n\r\n"
                        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nall of it\r\n0\r\n\r\n"),
             QByteArray("HTTP/1.1 199 Whatever\r\n\r\nHTTP/1.0 200 OK\r\n\r\nall of it"),
             QByteArray("HTTP/1.1 200 OK\r\nContent-Encoding: Identity\r\nContent-Length: 9\r\n\r\nall of it"),
         }) {
        SCOPED_TRACE(answer.toStdString());
        post(url());
        EXPECT_EQ(answerAndClose(answer), QString("all of it"));
    }
}

TEST_F(HttpTransportTest, AnInterimAnswerIsDataThatKeepsTheExchangeAliveAndMayComeInPieces) {
    post(url());
    awaitRequest();
    const Milliseconds start = clock.now();
    for (const QByteArray& piece : {QByteArray("HTTP/1.1 103 Ear"), QByteArray("ly Hints\r\nLink: <a>\r\n\r"),
                                    QByteArray("\nHTTP/1.1 100 Continue\r\n\r\n")}) {
        clock.advance(900ms);
        socket->write(piece);
        pumpUntil([&] { return clock.nextDue() == clock.now() + 1000ms; });
    }
    clock.advance(900ms);
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    pumpUntil([this] { return !replies.empty(); });
    EXPECT_EQ(replies, std::vector<HttpReply>{QString("ok")});
    EXPECT_EQ(clock.now(), start + 3600ms);
}

TEST_F(HttpTransportTest, OverTlsAnAnswerWithoutALengthEndsOnlyAtClosenotify) {
    listenAsTrustedPeer();
    const QString to = QString("https://127.0.0.1:%1/route").arg(trustedPeer.serverPort());
    struct Case {
        QByteArray answer;
        Close close;
        HttpReply reply;
    };
    for (const auto& [answer, close, reply] : {
             Case{"HTTP/1.0 200 OK\r\n\r\nall of it", Close::ORDERLY, "all of it"},
             Case{"HTTP/1.0 200 OK\r\n\r\nall of it", Close::PLAIN_TCP, std::nullopt},
             // Whatever the close, these tell where they end.
             Case{"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nall of it", Close::PLAIN_TCP, "all of it"},
             Case{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nall of it\r\n0\r\n\r\n", Close::PLAIN_TCP,
                  "all of it"},
         }) {
        SCOPED_TRACE(answer.toStdString() + (close == Close::ORDERLY ? " with close_notify" : " cut"));
        // Repeated, because how the close and the last data arrive together depends on a race.
        for (int round = 0; round < 10; ++round) {
            post(to);
            ASSERT_EQ(answerAndClose(answer, close), reply) << round;
        }
    }
}

/// A proxy that tunnels every CONNECT to one peer, whatever it names, and notes what it was asked.
struct TunnellingProxy {
    explicit TunnellingProxy(quint16 to) {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, to] {
            QTcpSocket* from = server.nextPendingConnection();
            auto* onward = new QTcpSocket(from);
            QObject::connect(from, &QTcpSocket::readyRead, [this, from, onward, to] {
                const bool whole = from->peek(from->bytesAvailable()).contains("\r\n\r\n");
                if (onward->state() != QAbstractSocket::UnconnectedState || !whole)
                    return;
                asked.append(from->readAll());
                onward->connectToHost(QHostAddress::LocalHost, to);
            });
            QObject::connect(onward, &QTcpSocket::connected, [from, onward] {
                from->write("HTTP/1.1 200 Connection established\r\n\r\n");
                QObject::connect(from, &QTcpSocket::readyRead, [from, onward] { onward->write(from->readAll()); });
                QObject::connect(onward, &QTcpSocket::readyRead, [from, onward] { from->write(onward->readAll()); });
                QObject::connect(onward, &QTcpSocket::disconnected, from, &QTcpSocket::disconnectFromHost);
                onward->write(from->readAll());
            });
        });
    }
    [[nodiscard]] QString url() const { return QString("127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    QByteArrayList asked;
};

TEST_F(HttpTransportTest, EachSchemeTakesItsOwnProxy) {
    listenAsTrustedPeer();
    TunnellingProxy forHttps(trustedPeer.serverPort());
    TunnellingProxy forHttp(peer.serverPort());
    const std::map<QString, TunnellingProxy*> proxies{{"<https>", &forHttps}, {"<http>", &forHttp}};

    struct Case {
        std::map<const char*, QString> environment;
        const char* scheme;
        /// None for straight to game.example, which cannot be reached.
        const char* proxy;
    };
    for (const auto& [environment, scheme, proxy] : {
             Case{{{"https_proxy", "<https>"}, {"http_proxy", "<http>"}, {"all_proxy", "<http>"}}, "https", "<https>"},
             Case{{{"https_proxy", "<https>"}, {"http_proxy", "<http>"}, {"all_proxy", "<https>"}}, "http", "<http>"},
             Case{{{"http_proxy", "<http>"}}, "https", nullptr},
             Case{{{"HTTPS_PROXY", "<https>"}}, "http", nullptr},
             Case{{{"HTTPS_PROXY", "http://<https>"}, {"http_proxy", "<http>"}}, "https", "<https>"},
             Case{{{"HTTP_PROXY", "<http>"}}, "http", "<http>"},
             Case{{{"http_proxy", "<http>"}, {"all_proxy", "<https>"}}, "https", "<https>"},
             Case{{{"https_proxy", "<https>"}, {"ALL_PROXY", "<http>"}}, "http", "<http>"},
             Case{{{"https_proxy", "<https>"}, {"no_proxy", "other.example, game.example"}}, "https", nullptr},
             Case{{{"https_proxy", "<https>"}, {"NO_PROXY", ".example"}}, "https", nullptr},
             Case{{{"https_proxy", "<https>"}, {"no_proxy", "example"}}, "https", "<https>"},
         }) {
        unsetProxyVariables();
        QStringList settings;
        for (const auto& [variable, value] : environment) {
            QString setting = value;
            for (const auto& [name, each] : proxies)
                setting.replace(name, each->url());
            qputenv(variable, setting.toUtf8());
            settings.append(QString(variable) + '=' + setting);
        }
        SCOPED_TRACE((settings.join(' ') + ' ' + scheme).toStdString());
        forHttps.asked.clear();
        forHttp.asked.clear();

        post(QString(scheme) + "://game.example/route");
        // Until a proxy has been asked or the request has failed; straight to game.example it cannot go far.
        pumpUntil([&] { return !replies.empty() || !forHttps.asked.empty() || !forHttp.asked.empty(); });
        ASSERT_EQ(forHttps.asked.size() + forHttp.asked.size(), proxy ? 1 : 0);
        if (proxy) {
            const QByteArray asked = proxies.at(proxy)->asked.join();
            ASSERT_EQ(asked.split('\n').front(),
                      QString("CONNECT game.example:%1 HTTP/1.1\r").arg(scheme == std::string("https") ? 443 : 80));
            EXPECT_TRUE(
                asked.contains(QByteArray("\r\nUser-Agent: Fennick/") + ApplicationDescriptor::VERSION_LABEL + "\r\n"))
                << asked.toStdString();
            EXPECT_EQ(answerAndClose("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"), QString("ok"));
        } else {
            EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
        }
    }
}

// Qt's CONNECT line leaves out the brackets that an address of IPv6 needs before its port, which a proxy cannot read
// or reads as another port. So such a server is not asked for through an http proxy, and that is told.
TEST_F(HttpTransportTest, AServerAtAnAddressOfIpv6IsNotAskedForThroughAnHttpProxy) {
    TunnellingProxy proxy(peer.serverPort());
    unsetProxyVariables();
    qputenv("https_proxy", proxy.url().toUtf8());
    for (int request = 0; request < 2; ++request) {
        post("https://[2001:db8::5]/route");
        clock.advance(0ms);
        EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
    }
    EXPECT_TRUE(proxy.asked.empty());
    EXPECT_EQ(warnings(),
              QStringList{"The proxy that https_proxy names, " + proxy.url() +
                          ", cannot be used: an http proxy cannot be asked for an address of IPv6. The game "
                          "plays offline."});
}

TEST_F(HttpTransportTest, AProxyIsTakenAsItIsWrittenAndTheServerItselfBypassesIt) {
    struct Case {
        const char* proxy;
        const char* noProxy;
        const char* url;
        std::optional<QNetworkProxy> expected;
    };
    const QNetworkProxy direct(QNetworkProxy::NoProxy);
    const QNetworkProxy named(QNetworkProxy::HttpProxy, "proxy.test", 3128);
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, "proxy.test", 1080);
    for (const auto& [proxy, noProxy, url, expected] : {
             Case{"http://proxy.test:3128", "", "https://game.example", named},
             Case{"proxy.test:3128", "", "https://game.example", named},
             Case{"http://me:p%40ss@proxy.test:3128", "", "https://game.example",
                  QNetworkProxy(QNetworkProxy::HttpProxy, "proxy.test", 3128, "me", "p@ss")},
             Case{"socks5://proxy.test", "", "https://game.example", socks},
             // Neither to be followed nor to be passed by.
             Case{"https://proxy.test:3128", "", "https://game.example", std::nullopt},
             Case{"ftp://proxy.test", "", "https://game.example", std::nullopt},
             // This machine.
             Case{"http://proxy.test:3128", "", "https://127.0.0.2:8443", direct},
             Case{"http://proxy.test:3128", "", "https://[::1]", direct},
             Case{"http://proxy.test:3128", "", "https://localhost", direct},
             // What no_proxy names, and what it does not.
             Case{"http://proxy.test:3128", "*.example", "https://game.example", direct},
             Case{"http://proxy.test:3128", "GAME.example:443", "https://game.example", direct},
             Case{"http://proxy.test:3128", "game.example:8443", "https://game.example", named},
             Case{"http://proxy.test:3128", "10.0.0.0/8", "https://10.1.2.3", direct},
             Case{"http://proxy.test:3128", "10.0.0.0/8", "https://11.1.2.3", named},
             Case{"http://proxy.test:3128", "2001:db8:0::1", "https://[2001:db8::1]", direct},
             Case{"http://proxy.test:3128", "[2001:db8::5]", "https://[2001:db8::5]:8443", direct},
             Case{"http://proxy.test:3128", "[2001:db8::5]:8443", "https://[2001:db8::5]:8443", direct},
             Case{"socks5://proxy.test", "[2001:db8::5]:8443", "https://[2001:db8::5]", socks},
             Case{"socks5://proxy.test", "[2001:db8::5]", "https://[2001:db8::6]", socks},
             // Which an http proxy cannot be asked for.
             Case{"http://proxy.test:3128", "[2001:db8::5]", "https://[2001:db8::6]", std::nullopt},
             Case{"http://proxy.test:3128", "*", "https://game.example", direct},
             Case{"http://proxy.test:3128", "other.example, *", "https://10.1.2.3", direct},
             Case{"http://proxy.test:3128", "*.", "https://game.example", named},
             Case{"http://proxy.test:70000", "", "https://game.example", std::nullopt},
             Case{"http://proxy.test:0", "", "https://game.example", std::nullopt},
             Case{"socks4://proxy.test", "", "https://game.example", std::nullopt},
             Case{"unusable://", "game.example", "https://game.example", direct},
         }) {
        SCOPED_TRACE(std::string(proxy) + " no_proxy=" + noProxy + ' ' + url);
        qputenv("https_proxy", proxy);
        qputenv("no_proxy", noProxy);
        const std::optional<QNetworkProxy> chosen = proxyFor(QUrl(url));
        ASSERT_EQ(chosen.has_value(), expected.has_value());
        if (chosen) {
            EXPECT_EQ(*chosen, *expected) << chosen->hostName().toStdString() << ':' << chosen->port();
        }
    }
}

TEST_F(HttpTransportTest, AProxyThatCannotBeUsedIsToldOnceWithItsVariableAndWithoutItsUserInfo) {
    struct Case {
        const char* variable;
        const char* setting;
        const char* line;
    };
    for (const auto& [variable, setting, line] : {
             Case{"https_proxy", "https://me:secret@proxy.test:3128",
                  "The proxy that https_proxy names, https://proxy.test:3128, cannot be used: only proxies of http:// "
                  "and socks5:// can be used. The game plays offline."},
             Case{"HTTPS_PROXY", "socks4://proxy.test:1080",
                  "The proxy that HTTPS_PROXY names, socks4://proxy.test:1080, cannot be used: only proxies of http:// "
                  "and socks5:// can be used. The game plays offline."},
             Case{"all_proxy", "me:p@ss@proxy.test:70000/",
                  "The proxy that all_proxy names, proxy.test:70000, cannot be used: its port is not a number from 1 "
                  "to 65535. The game plays offline."},
             Case{"https_proxy", "http://me:se/cret@proxy.test:3128",
                  "The proxy that https_proxy names, http://proxy.test:3128, cannot be used: it is no address of a "
                  "proxy. The game plays offline."},
             Case{"ALL_PROXY", "http://:secret@:3128",
                  "The proxy that ALL_PROXY names, http://:3128, cannot be used: it is no address of a proxy. The game "
                  "plays offline."},
         }) {
        SCOPED_TRACE(setting);
        unsetProxyVariables();
        warnings().clear();
        qputenv(variable, setting);
        // Every request fails at once, and only the first tells why.
        for (int request = 0; request < 3; ++request) {
            post("https://game.example/route", {{"password", "secret"}});
            clock.advance(0ms);
            EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
        }
        EXPECT_EQ(warnings(), QStringList{line});
    }
}

TEST_F(HttpTransportTest, EachCauseOfAFailureIsToldOnceWithTheHostAndWithoutTheForm) {
    listenAsTrustedPeer();
    QSslServer impostor;
    listenOverTls(impostor, selfSigned("IP:127.0.0.1"));
    QSslServer misnamed;
    listenOverTls(misnamed, trusted(selfSigned("DNS:other.example")));
    test::RefusingProxy forbidding("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    test::RefusingProxy asking(
        "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"proxy\"\r\n"
        "Content-Length: 0\r\n\r\n");
    // It does not listen, and keeps other programs off the port.
    QTcpSocket deaf;
    ASSERT_TRUE(deaf.bind(QHostAddress(QHostAddress::LocalHost), 0, QAbstractSocket::DontShareAddress));
    const QString deafAddress = QString("127.0.0.1:%1").arg(deaf.localPort());

    const FormFields form{{"a-password", "secret"}, {"last", "field"}};
    using Attempt = std::function<void(const QString&)>;
    const Attempt failed = [&](const QString& to) {
        post(to, form);
        pumpUntil([this] { return !replies.empty(); });
    };
    const auto answered = [&](const QByteArray& answer, Close close = Close::ORDERLY) -> Attempt {
        return [&, answer, close](const QString& to) {
            post(to, form);
            answerAndClose(answer, close);
        };
    };
    const auto https = [](const QTcpServer& server) {
        return QString("https://127.0.0.1:%1/route").arg(server.serverPort());
    };
    const auto through = [](const test::RefusingProxy& proxy, const QString& userInfo = {}) {
        return "http://" + userInfo + proxy.address();
    };

    struct Case {
        const char* name;
        QString to;
        /// The value of https_proxy, if any.
        QString proxy;
        Attempt attempt;
        QString cause;
    };
    for (const auto& [name, to, proxy, attempt, cause] : std::vector<Case>{
             {"untrusted", https(impostor), {}, failed, "The certificate is self-signed, and untrusted"},
             {"misnamed",
              https(misnamed),
              {},
              failed,
              "The host name did not match any of the valid hosts for this certificate"},
             {"cut",
              https(trustedPeer),
              {},
              answered("HTTP/1.0 200 OK\r\n\r\nall of it", Close::PLAIN_TCP),
              "the secure connection was cut before the answer was whole"},
             {"forbidden", "https://game.example/route", through(forbidding), failed,
              "the proxy " + forbidding.address() + " refuses the way to it"},
             {"no credentials", "https://game.example/route", through(asking), failed,
              "the proxy " + asking.address() + " asks for a user name and password"},
             {"wrong credentials", "https://game.example/route", through(asking, "me:secret@"), failed,
              "the proxy " + asking.address() + " refuses the user name and password given"},
             {"proxy away", "https://game.example/route", "http://" + deafAddress, failed,
              "Proxy connection refused (" + deafAddress + ')'},
             {"compressed",
              url(),
              {},
              answered("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 9\r\n\r\nall of it"),
              "it answered in the coding gzip, which was not asked for"},
             {"in another coding",
              url(),
              {},
              answered("HTTP/1.1 200 OK\r\nTransfer-Encoding: \x1b[2Jzip\r\n\r\nall of it"),
              "it answered in the coding 2jzip, which was not asked for"},
             {"status",
              url(),
              {},
              answered("HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n"),
              "it answered with the status 503"},
         }) {
        SCOPED_TRACE(name);
        unsetProxyVariables();
        if (!proxy.isEmpty())
            qputenv("https_proxy", proxy.toUtf8());
        warnings().clear();
        for (int round = 0; round < 2; ++round) {
            attempt(to);
            ASSERT_EQ(replies, std::vector<HttpReply>{std::nullopt});
        }
        EXPECT_EQ(warnings(), QStringList{"A request to " + QUrl(to).authority() + " failed: " + cause + '.'});
    }
}

TEST_F(HttpTransportTest, AnAnswerOnAClosingConnectionIsTakenAndNoRequestIsEverSentTwice) {
    const auto answerAndKeep = [this] {
        post(url());
        awaitRequest();
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
        pumpUntil([this] { return !replies.empty(); });
        return replies.front();
    };
    EXPECT_EQ(answerAndKeep(), QString("ok"));
    EXPECT_EQ(answerAndKeep(), QString("ok"));

    // Half closed, so that the client's own close tells that it has noticed.
    ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
    pumpUntil([this] { return socket->state() == QAbstractSocket::UnconnectedState; });
    EXPECT_EQ(answerAndKeep(), QString("ok"));

    post(url());
    EXPECT_EQ(answerAndClose({}), std::nullopt);
    EXPECT_EQ(received.count("POST"), 1);
}

TEST_F(HttpTransportTest, AChunkedAnswerEndsWithItsLastChunk) {
    post(url());
    awaitRequest();
    // The connection stays open, so only the chunks tell where the answer ends.
    socket->write("HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n"
                  "4\r\nZo\xC3\xAB\r\nB;name=value\r\n of it, all\r\n");
    socket->flush();
    socket->write("0\r\nTrailer: after\r\n\r\n");
    pumpUntil([this] { return !replies.empty(); });
    EXPECT_EQ(replies, std::vector<HttpReply>{QString("Zoë of it, all")});
}

TEST_F(HttpTransportTest, AnAnswerWithoutALengthEndsAtTheClose) {
    // Repeated, because Qt's view of the close depends on a race.
    for (int round = 0; round < 30; ++round) {
        post(url());
        ASSERT_EQ(answerAndClose("HTTP/1.0 200 OK\r\n\r\nall of it"), QString("all of it"));
        ASSERT_EQ(received.count("POST"), 1);
    }
}

TEST_F(HttpTransportTest, SendsNothingToAPeerWhoseCertificateIsNotTrusted) {
    QSslServer impostor;
    listenOverTls(impostor, selfSigned("IP:127.0.0.1"));

    post(QString("https://127.0.0.1:%1/route").arg(impostor.serverPort()));
    pumpUntil([this] { return !replies.empty() || !received.isEmpty(); });
    EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
    EXPECT_EQ(received, "");
}

TEST_F(HttpTransportTest, TheIdleTimeBeginsWithTheRequestAndAgainWithData) {
    post(url());
    clock.advance(2500ms);
    pumpUntil([this] { return clock.nextDue() == 3500ms; });
    awaitRequest();
    clock.advance(900ms);
    ASSERT_TRUE(replies.empty());

    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nslow");
    pumpUntil([this] { return clock.nextDue() == 4400ms; });
    clock.advance(999ms);
    EXPECT_TRUE(replies.empty());
    clock.advance(1ms);
    EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
    EXPECT_EQ(warnings(),
              QStringList{QString("A request to 127.0.0.1:%1 failed: it was silent for 1 s.").arg(peer.serverPort())});
}

TEST_F(HttpTransportTest, AnAnswerAsLongAsTheSizeLimitIsTakenAndOneByteMoreIsNot) {
    for (const qint64 sizeLimit : {9, 8}) {
        post({.url = url(), .fields = {{"last", "field"}}, .sizeLimit = sizeLimit});
        const HttpReply reply =
            answerAndClose("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 9\r\n\r\nall of it");
        EXPECT_EQ(reply, sizeLimit == 9 ? HttpReply("all of it") : std::nullopt) << sizeLimit;
    }
}

/// The test server's misbehaving answers, served on a real port.
class UnrulyServerTest : public HttpTransportTest {
protected:
    void postAsGuest(HttpRequest request) {
        request.url = listener.url() + "/userAccounts/createGuest";
        request.fields = {{"email", "guest@example.test"}, {"password", "secret"}};
        post(request);
    }

    /// Until the server has sent two more bytes.
    void awaitTrickle() {
        const int before = bytesSent;
        pumpUntil([&] { return bytesSent >= before + 2; });
    }

    std::atomic<int> bytesSent = 0;
    // The server's threads pause between the bytes of a trickle, and count them.
    test_server::GameServer server{{.wait = [this](Milliseconds duration) {
        std::this_thread::sleep_for(duration);
        ++bytesSent;
    }}};
    test_server::HttpListener listener{server};
};

TEST_F(UnrulyServerTest, ATrickleEndsAtTheDeadlineWhichDataDoesNotPutOff) {
    // The whole answer would take seconds.
    server.inject(test_server::Fault::trickle(20ms));
    postAsGuest({.idleTimeout = 1h, .deadline = 1500ms});
    awaitTrickle();
    clock.advance(1000ms);
    awaitTrickle();
    clock.advance(499ms);
    EXPECT_TRUE(replies.empty());
    clock.advance(1ms);
    EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
    EXPECT_EQ(server.requests().size(), 1U);
    EXPECT_EQ(warnings(), QStringList{"A request to " + QUrl(listener.url()).authority() +
                                      " failed: its answer did not come whole within 1500 ms."});
}

TEST_F(UnrulyServerTest, AnEndlessAnswerEndsAtTheSizeLimitWithoutWaitingForTheDeadline) {
    server.inject(test_server::Fault::endless());
    postAsGuest({.sizeLimit = 100'000});
    pumpUntil([this] { return !replies.empty(); });
    EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
    EXPECT_EQ(clock.now(), 0ms);
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(HttpTransportTest, GivesUpOnAHandshakeThatNeverEnds) {
    post(url("https"));
    pumpUntil([this] { return !received.isEmpty(); });
    clock.advance(2999ms);
    EXPECT_TRUE(replies.empty());
    clock.advance(1ms);
    EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
    EXPECT_FALSE(received.contains("field"));
    EXPECT_EQ(
        warnings(),
        QStringList{
            QString("A request to 127.0.0.1:%1 failed: it could not be reached within 3 s.").arg(peer.serverPort())});
}

TEST_F(HttpTransportTest, ARefusedConnectionFailsWithoutWaitingForATimeOut) {
    // It does not listen, and keeps other programs off the port.
    QTcpSocket deaf;
    ASSERT_TRUE(deaf.bind(QHostAddress(QHostAddress::LocalHost), 0, QAbstractSocket::DontShareAddress));
    post(QString("http://127.0.0.1:%1/route").arg(deaf.localPort()));
    pumpUntil([this] { return !replies.empty(); });
    clock.advance(5s);
    EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
}

// The caller's last word comes once the way to the server stands and nothing has left, and only then.
TEST_F(HttpTransportTest, TheLastWordBeforeSendingComesOnlyOnceTheWayStandsAndMayHoldTheRequestBack) {
    QTcpSocket deaf;
    ASSERT_TRUE(deaf.bind(QHostAddress(QHostAddress::LocalHost), 0, QAbstractSocket::DontShareAddress));
    QSslServer impostor;
    listenOverTls(impostor, selfSigned("IP:127.0.0.1"));
    test::RefusingProxy proxy("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
    const struct {
        const char* name;
        QString url;
        const char* httpsProxy;
        /// What the last word says, if it comes.
        bool send;
        bool asked;
    } cases[] = {
        {"a connection refused", QString("http://127.0.0.1:%1/route").arg(deaf.localPort()), "", true, false},
        {"a certificate not trusted", QString("https://127.0.0.1:%1/route").arg(impostor.serverPort()), "", true,
         false},
        {"a proxy that refuses the way", "https://game.example/route", "http://", true, false},
        {"an address of no server", "file:///tmp/reply", "", true, false},
        {"held back", url(), "", false, true},
        {"sent", url(), "", true, true},
    };
    for (const auto& [name, to, httpsProxy, send, asked] : cases) {
        SCOPED_TRACE(name);
        unsetProxyVariables();
        if (*httpsProxy)
            qputenv("https_proxy", (httpsProxy + proxy.address()).toUtf8());
        socket = nullptr;
        int words = 0;
        qsizetype receivedBefore = -1;
        post({.url = to, .fields = {{"last", "field"}}, .beforeSending = [&, send = send] {
                  ++words;
                  receivedBefore = received.size();
                  return send;
              }});
        if (asked && send) {
            EXPECT_EQ(answerAndClose("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"), QString("ok"));
        } else {
            // An address of no server fails on the next turn of the clock.
            clock.advance(0ms);
            pumpUntil([this] { return !replies.empty(); });
            EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt});
        }
        EXPECT_EQ(words, asked ? 1 : 0);
        if (asked) {
            EXPECT_EQ(receivedBefore, 0);
        }
        if (asked && !send) {
            // The peer sees its connection closed, and nothing on it.
            pumpUntil([this] { return socket && socket->state() == QAbstractSocket::UnconnectedState; });
            EXPECT_EQ(received, "");
        }
    }
}

TEST_F(HttpTransportTest, WhatIsNoWebAddressFailsOnTheNextTurn) {
    for (const char* address : {"/userAccounts/get", "file:///tmp/reply", "http://["}) {
        post(address);
        EXPECT_TRUE(replies.empty());
        clock.advance(0ms);
        EXPECT_EQ(replies, std::vector<HttpReply>{std::nullopt}) << address;
    }
}

TEST_F(HttpTransportTest, DroppingTheExchangeHangsUpWithoutAReport) {
    post(url());
    awaitRequest();
    exchange.reset();
    pumpUntil([this] { return socket->state() == QAbstractSocket::UnconnectedState; });
    clock.advance(5s);
    EXPECT_TRUE(replies.empty());
}

} // namespace
} // namespace fennick::platform
