#include "online/chat/MessageRequests.h"

#include "accounts/Authentication.h"
#include "foundation/Decoder.h"
#include "online/session/RelayConnection.h"

namespace fennick::online {

namespace {

constexpr auto MESSAGE = "message";

/// UTF-8 in Base64, with a line feed behind each full line.
QString encode(const QString& text) {
    constexpr qsizetype LINE_LENGTH = 76;
    QByteArray encoded = text.toUtf8().toBase64();
    for (qsizetype end = LINE_LENGTH; end <= encoded.size(); end += LINE_LENGTH + 1)
        encoded.insert(end, '\n');
    return QString::fromLatin1(encoded);
}

class ChatResponse final : public RelayResponse {
public:
    using RelayResponse::RelayResponse;

    bool handleCreateMessageResponse(Session& session, const QString& textSent) {
        if (reader_.getUnsigned(ID) == 0)
            return false;
        addWithItsTimes(session, {.text = textSent, .senderId = accounts::Authentication::userAccount().id});
        return true;
    }

    /// Skips the message of a sender who has no seat.
    bool handleGetMessageResponse(Session& session) {
        return readNext(session.lastMessage, [&] {
            const std::uint32_t senderId = reader_.getUnsigned(USER_ID);
            if (session.playerSet().indexOf(senderId) >= 0)
                addWithItsTimes(session, {.id = session.lastMessage, .text = readText(), .senderId = senderId});
            return true;
        });
    }

private:
    static constexpr auto USER_ID = "user_id";
    static constexpr auto CREATED = "created";
    static constexpr auto MODIFIED = "modified";

    QString readText() {
        return foundation::Decoder::decodeToText(
            reader_.getKeyValueAndTruncateStream(MESSAGE, server::ResponseReader::PLAIN, QString(CREATED) + u':'));
    }

    void addWithItsTimes(Session& session, Message message) {
        message.created = reader_.getDateTime(CREATED);
        message.modified = reader_.getDateTime(MODIFIED);
        session.messageSet.addMessage(std::move(message));
    }
};

class ChatConnection final : public RelayConnection {
public:
    static constexpr auto ROUTE_CREATE_MESSAGE = "/chats/createMessage";
    static constexpr auto ROUTE_GET_MESSAGE = "/chats/getMessage";

    using RelayConnection::RelayConnection;

    void submitCreateMessage(const QString& text) {
        submit(ROUTE_CREATE_MESSAGE, {{MESSAGE, encode(text)}}, [this, text](const QString& reply) {
            return ChatResponse(reply).handleCreateMessageResponse(session(), text);
        });
    }

    void submitGetMessage() {
        submit(ROUTE_GET_MESSAGE, {{ChatResponse::ID, QString::number(session().lastMessage)}},
               [this](const QString& reply) { return ChatResponse(reply).handleGetMessageResponse(session()); });
    }
};

} // namespace

void MessageCreateRequest::submit() {
    newConnection<ChatConnection>(session()).submitCreateMessage(text_);
}

void MessageGetRequest::submit() {
    numReceivedBefore_ = session().messageSet.numReceived();
    newConnection<ChatConnection>(session()).submitGetMessage();
}

void MessageGetRequest::onResponseComplete() {
    restart();
    if (session().messageSet.numReceived() > numReceivedBefore_)
        taskComplete();
    else
        taskEmptyResponse();
}

} // namespace fennick::online
