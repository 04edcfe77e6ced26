#pragma once

// The chat messages of a session, and how many of them the user has seen.

#include <QDateTime>
#include <QString>

#include <vector>

namespace fennick::online {

struct Message {
    /// The server's id; 0 for one of the user's own that the server has not numbered in its answer.
    std::uint32_t id = 0;
    QString text;
    /// The account id of one of the session's players.
    std::uint32_t senderId = 0;
    QDateTime created;
    QDateTime modified;

    /// Whether the signed-on user wrote it.
    [[nodiscard]] bool isOwn() const;
};

class MessageSet {
public:
    /// The earliest first; those of the same second in their order of arrival.
    [[nodiscard]] const std::vector<Message>& messages() const { return messages_; }
    /// Null outside the list.
    [[nodiscard]] const Message* getMessageAt(int index) const;
    /// -1 if no message has this id.
    [[nodiscard]] int indexOf(std::uint32_t id) const;
    /// The highest id; 0 if none has one.
    [[nodiscard]] std::uint32_t lastId() const;
    /// Leaves out one that is known already by its id and sender: each message is shown once, however often it is read.
    void addMessage(Message message);

    [[nodiscard]] int numSent() const;
    /// The messages of the other players.
    [[nodiscard]] int numReceived() const { return static_cast<int>(messages_.size()) - numSent(); }
    [[nodiscard]] int numUnread() const { return numReceived() - numRead; }

    /// How many of the received messages the user has seen.
    int numRead = 0;

private:
    std::vector<Message> messages_;
};

} // namespace fennick::online
