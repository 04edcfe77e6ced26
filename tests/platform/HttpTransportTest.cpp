#include "platform/HttpTransport.h"

#include "support/Fixture.h"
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

/// Plays the peer by hand, on a real socket.
class HttpTransportTest : public test::Fixture {
protected:
    HttpTransportTest() {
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

    HttpReply answerAndClose(const QByteArray& bytes) {
        awaitRequest();
        socket->write(bytes);
        socket->disconnectFromHost();
        pumpUntil([this] { return !replies.empty(); });
        return replies.front();
    }

    QTcpSocket* socket = nullptr;
    QByteArray received;
    std::vector<HttpReply> replies;
    QTcpServer peer;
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
    for (const QByteArray& line : {"Host: 127.0.0.1:" + QByteArray::number(peer.serverPort()),
                                   QByteArray("Content-Length: 10"), QByteArray("Connection: close")})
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
         }) {
        SCOPED_TRACE(answer.toStdString());
        post(url());
        EXPECT_EQ(answerAndClose(answer), std::nullopt);
        EXPECT_EQ(received.count("POST"), 1);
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
    QProcess openssl;
    openssl.startCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1"
                         " -keyout - -out -");
    ASSERT_TRUE(openssl.waitForFinished(-1));
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    ASSERT_FALSE(configuration.privateKey().isNull() || configuration.localCertificate().isNull());
    QSslServer impostor;
    impostor.setSslConfiguration(configuration);
    impostor.listen(QHostAddress::LocalHost);
    QObject::connect(&impostor, &QTcpServer::pendingConnectionAvailable, [&] {
        QTcpSocket* from = impostor.nextPendingConnection();
        QObject::connect(from, &QTcpSocket::readyRead, [this, from] {
            socket = from;
            received += from->readAll();
        });
    });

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
