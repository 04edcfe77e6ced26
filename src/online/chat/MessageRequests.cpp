/*
 * Turns the user's messages into requests, and replies into entries of the session's message set.
 * The request classes open a ChatConnection, which names the route and its parameters and passes
 * the reply to a ChatResponse. The handlers read the values first and return a commit, a function
 * that makes the changes. The poll and the arrival check use the same route but keep separate
 * places: the session's lastMessage and the request's checked_.
 */
#include "online/chat/MessageRequests.h"

#include "accounts/Authentication.h"
#include "foundation/Decoder.h"
#include "online/session/RelayConnection.h"
#include "toolkit/forms/ChatTextInputArea.h"

namespace fennick::online {

namespace {

using server::Outcome;

constexpr auto MESSAGE = "message";

std::uint32_t ownId() {
    return accounts::Authentication::userAccount().id;
}

/// UTF-8 in Base64, with a line feed behind each full line.
QString encode(const QString& text) {
    constexpr qsizetype LINE_LENGTH = 76;
    QByteArray encoded = text.toUtf8().toBase64();
    // Each line feed put in moves the rest on by one, hence steps of 77: positions 76, 153, 230. A
    // last line that is exactly full gets one too: 57 bytes give 76 characters, and 77 with the
    // line feed.
    for (qsizetype end = LINE_LENGTH; end <= encoded.size(); end += LINE_LENGTH + 1)
        encoded.insert(end, '\n');
    return QString::fromLatin1(encoded);
}

class ChatResponse final : public RelayResponse {
public:
    using RelayResponse::RelayResponse;

    server::Commit handleCreateMessageResponse(Session& session, const QString& textSent) {
        if (reader_.isError())
            return server::ending(Outcome::RESPONSE_ERROR);
        const std::uint32_t id = reader_.getUnsigned(ID);
        return [&session, message = withTimes({.id = id, .text = textSent, .senderId = ownId()})] {
            // An id of 0 counts as none, so the message stays out of the set and the request ends
            // in an error.
            if (message.id == 0)
                return Outcome::RESPONSE_ERROR;
            session.messageSet.addMessage(message);
            return Outcome::RESPONSE_COMPLETE;
        };
    }

    /// Moves `checked` on to the message read, which is `found` if it is the user's with the text sent.
    server::Commit handleFindMessageResponse(std::uint32_t& checked, const QString& textSent,
                                             std::optional<Message>& found) {
        // The outer lambda takes the values out of the reader, and the inner one is the commit.
        // The commit has its own copies of the message and the text sent, while checked and found
        // refer to members of the request and are written through.
        return readNext(checked, [&]() -> server::Commit {
            const std::uint32_t senderId = reader_.getUnsigned(USER_ID);
            Message message = withTimes({.text = readText(), .senderId = senderId});
            return [&checked, &found, textSent, message]() mutable {
                // Both have to match, as another player may write the same words and the user may
                // have sent other texts.
                if (message.senderId == ownId() && message.text == textSent) {
                    // By now checked holds the id of the message read, as session.lastMessage does
                    // in the poll's handler.
                    message.id = checked;
                    found = std::move(message);
                }
                return Outcome::RESPONSE_COMPLETE;
            };
        });
    }

    /// Skips the message of a sender who has no seat.
    server::Commit handleGetMessageResponse(Session& session) {
        return readNext(session.lastMessage, [&]() -> server::Commit {
            const std::uint32_t senderId = reader_.getUnsigned(USER_ID);
            Message message = withTimes({.text = readText(), .senderId = senderId});
            return [&session, message]() mutable {
                // The chat takes name and colours from the seat, so a message without one is not
                // added. The reply still counts as complete, not as an error.
                if (session.playerSet().indexOf(message.senderId) >= 0) {
                    message.id = session.lastMessage;
                    session.messageSet.addMessage(std::move(message));
                }
                return Outcome::RESPONSE_COMPLETE;
            };
        });
    }

private:
    static constexpr auto USER_ID = "user_id";
    static constexpr auto CREATED = "created";
    static constexpr auto MODIFIED = "modified";

    /// Base64 that may span lines, of at most as much text as the chat's input takes.
    QString readText() {
        const QString text = foundation::Decoder::decodeToText(reader_.getKeyValue(MESSAGE));
        // Cut after decoding, because the limit applies to the characters of the text, not to its
        // longer Base64 form.
        return server::ResponseReader::cut(text, toolkit::ChatTextInputArea::MAX_CHARS);
    }

    Message withTimes(Message message) {
        message.created = reader_.getDateTime(CREATED);
        message.modified = reader_.getDateTime(MODIFIED);
        return message;
    }
};

class ChatConnection final : public RelayConnection {
public:
    static constexpr auto ROUTE_CREATE_MESSAGE = "/chats/createMessage";
    static constexpr auto ROUTE_GET_MESSAGE = "/chats/getMessage";

    using RelayConnection::RelayConnection;

    void submitCreateMessage(const QString& text) {
        // The text travels with the handler, since the message added to the set takes it from
        // there and only the id and the times from the reply.
        submit(ROUTE_CREATE_MESSAGE, {{MESSAGE, encode(text)}}, [this, text](server::ResponseReader& reader) {
            return ChatResponse(reader).handleCreateMessageResponse(session(), text);
        });
    }

    void submitGetMessage() {
        submit(
            ROUTE_GET_MESSAGE, {{ChatResponse::ID, QString::number(session().lastMessage)}},
            [this](server::ResponseReader& reader) { return ChatResponse(reader).handleGetMessageResponse(session()); },
            MESSAGE);
    }

    /// Reads the message behind `checked` that the account named is handed.
    void submitFindMessage(std::uint32_t& checked, const QString& text, std::optional<Message>& found,
                           std::uint32_t namedAccount) {
        // The reply is written straight into the checked and found passed in, so both must live
        // until it has been handled.
        submit(
            ROUTE_GET_MESSAGE,
            {{ChatResponse::ID, QString::number(checked)}, {"user_id", QString::number(namedAccount)}},
            [&checked, text, &found](server::ResponseReader& reader) {
                return ChatResponse(reader).handleFindMessageResponse(checked, text, found);
            },
            MESSAGE);
    }
};

} // namespace

/// The server numbers the message behind every one that the device knows.
void MessageCreateRequest::submit() {
    // The user's own messages enter the set without moving lastMessage, so the larger id counts.
    // With lastMessage at 7 and an own message 9, the check begins behind 9; from 7 it could take
    // message 9 for the new one if their texts were equal.
    checked_ = std::max(session().lastMessage, session().messageSet.lastId());
    newConnection<ChatConnection>(session()).submitCreateMessage(text_);
}

void MessageCreateRequest::submitArrivalCheck() {
    // Lets checkReadsOn() tell whether this attempt got further: from 9 to 10 it did, and at 9
    // still it did not.
    checkedBefore_ = checked_;
    found_.reset();
    newConnection<ChatConnection>(session()).submitFindMessage(checked_, text_, found_, otherSeatAccount());
}

void MessageCreateRequest::onDelivered() {
    // Needs a found_ with a value, which arrived() reports. The exchange empties it, so the same
    // message is not added a second time.
    session().messageSet.addMessage(*std::exchange(found_, std::nullopt));
    taskComplete();
}

void MessageGetRequest::submit() {
    numReceivedBefore_ = session().messageSet.numReceived();
    newConnection<ChatConnection>(session()).submitGetMessage();
}

void MessageGetRequest::onResponseComplete() {
    // Comes before the tasks, so a task that stops the poll does so after the restart and is not
    // undone by it.
    restart();
    // A reply can be complete without adding anything, as with a sender who has no seat. The count
    // then stays, say, at 4, and taskEmptyResponse runs.
    if (session().messageSet.numReceived() > numReceivedBefore_)
        taskComplete();
    else
        taskEmptyResponse();
}

} // namespace fennick::online
