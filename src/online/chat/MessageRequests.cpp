#include "online/chat/MessageRequests.h"

#include "accounts/Authentication.h"
#include "foundation/Decoder.h"
#include "online/session/RelayConnection.h"

namespace fennick::online {

using server::ResponseReader;

namespace {

/// UTF-8 in Base64, with a line feed behind each full line.
QString encode(const QString& text) {
    constexpr qsizetype LINE_LENGTH = 76;
    QByteArray encoded = text.toUtf8().toBase64();
    for (qsizetype end = LINE_LENGTH; end <= encoded.size(); end += LINE_LENGTH + 1)
        encoded.insert(end, '\n');
    return QString::fromLatin1(encoded);
}

class ChatConnection final : public RelayConnection {
public:
    using RelayConnection::RelayConnection;

    void submitCreateMessage(const QString& text) {
        submit(ROUTE_CREATE_MESSAGE, {{MESSAGE, encode(text)}}, [this, text](ResponseReader& reply) {
            if (reply.getUnsigned(ID) == 0)
                return false;
            session().messageSet.addMessage({.text = text,
                                             .senderId = accounts::Authentication::userAccount().id,
                                             .created = reply.getDateTime(CREATED)});
            return true;
        });
    }

    void submitGetMessage() {
        submit(ROUTE_GET_MESSAGE, {{ID, QString::number(session().lastMessage)}}, [this](ResponseReader& reply) {
            return readNext(reply, session().lastMessage, [&] {
                readMessage(reply);
                return true;
            });
        });
    }

private:
    static constexpr auto ROUTE_CREATE_MESSAGE = "/chats/createMessage";
    static constexpr auto ROUTE_GET_MESSAGE = "/chats/getMessage";
    static constexpr auto USER_ID = "user_id";
    static constexpr auto MESSAGE = "message";
    static constexpr auto CREATED = "created";

    /// Skips the message of a sender who has no seat.
    void readMessage(ResponseReader& reply) {
        Message message{.senderId = reply.getUnsigned(USER_ID)};
        message.text = foundation::Decoder::decodeToText(
            reply.getKeyValueAndTruncateStream(MESSAGE, ResponseReader::PLAIN, QString(CREATED) + u':'));
        message.created = reply.getDateTime(CREATED);
        if (session().playerSet().indexOf(message.senderId) >= 0)
            session().messageSet.addMessage(std::move(message));
    }
};

} // namespace

void MessageCreateRequest::submit() {
    newConnection<ChatConnection>(session()).submitCreateMessage(text_);
}

void MessageGetRequest::submit() {
    newConnection<ChatConnection>(session()).submitGetMessage();
}

void MessageGetRequest::onResponseComplete() {
    restart();
    taskComplete();
}

} // namespace fennick::online
