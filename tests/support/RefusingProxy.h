#pragma once

// An http proxy on this machine that refuses every CONNECT in the same words, and notes what it was asked.

#include <QTcpServer>
#include <QTcpSocket>

namespace fennick::test {

struct RefusingProxy {
    /// The whole answer, head and body. The connection stays open, as a proxy keeps it for the next CONNECT.
    explicit RefusingProxy(const QByteArray& answer) {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this, answer] {
            QTcpSocket* from = server.nextPendingConnection();
            QObject::connect(from, &QTcpSocket::readyRead, [this, from, answer] {
                if (!from->peek(from->bytesAvailable()).contains("\r\n\r\n"))
                    return;
                asked.append(from->readAll());
                from->write(answer);
            });
        });
    }

    [[nodiscard]] QString address() const { return QString("127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    /// The head of each CONNECT.
    QByteArrayList asked;
};

} // namespace fennick::test
