#pragma once

// The chat messages of a session, and how many of them the user has seen.

#include <QDateTime>
#include <QString>

#include <vector>

namespace fennick::online {

struct Message {
    QString text;
    /// The account id of one of the session's players.
    std::uint32_t senderId = 0;
    QDateTime created;

    /// Whether the signed-on user wrote it.
    [[nodiscard]] bool isOwn() const;
};

class MessageSet {
public:
    /// The earliest first; those of the same second in their order of arrival.
    [[nodiscard]] const std::vector<Message>& messages() const { return messages_; }
    void addMessage(Message message);

    /// The messages of the other players.
    [[nodiscard]] int numReceived() const;
    [[nodiscard]] int numUnread() const { return numReceived() - numRead_; }
    void markAllRead() { numRead_ = numReceived(); }

private:
    std::vector<Message> messages_;
    int numRead_ = 0;
};

} // namespace fennick::online
