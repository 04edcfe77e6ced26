#pragma once

// The routes under "/chats/". Both put what they carry into the session's message set.

#include "online/session/SessionRequests.h"

namespace fennick::online {

/// Sends a message of the user. `taskError` runs if the server does not give it an id.
///
/// To learn whether a message without an answer has arrived, it reads the messages that another seat is handed, which
/// are everybody else's, one at a time from the last id that the device knew when it sent the message: it has arrived
/// if one of the user's with its text is among them. The check keeps its own place, so the others' messages that it
/// passes over stay for the chat's poll.
class MessageCreateRequest final : public SessionRequest {
public:
    MessageCreateRequest(std::shared_ptr<Session> session, QString text)
        : SessionRequest(std::move(session)), text_(std::move(text)) {}

private:
    void submit() override;
    [[nodiscard]] bool checksArrival() const override { return true; }
    void submitArrivalCheck() override;
    [[nodiscard]] bool arrived() const override { return found_.has_value(); }
    [[nodiscard]] bool checkReadsOn() const override { return checked_ > checkedBefore_; }
    void onDelivered() override;

    QString text_;
    /// The id up to which the check has read, and where its last attempt began.
    std::uint32_t checked_ = 0;
    std::uint32_t checkedBefore_ = 0;
    std::optional<Message> found_;
};

/// Polls for the other players' messages until it is stopped, and runs `taskComplete` for each of them. A refusal runs
/// `taskError`: the session is gone, which is how a game learns that a player has left it.
class MessageGetRequest final : public SessionRequest {
public:
    static constexpr Milliseconds POLL_INTERVAL = 2s;

    using SessionRequest::SessionRequest;

    /// After each reply that brings no message.
    Task<> taskEmptyResponse;

private:
    void initialize() override { delayBeforeStart = POLL_INTERVAL; }
    void submit() override;
    void onResponseComplete() override;

    int numReceivedBefore_ = 0;
};

} // namespace fennick::online
