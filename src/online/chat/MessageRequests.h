#pragma once

// The routes under "/chats/". Both put what they carry into the session's message set.

#include "online/session/SessionRequests.h"

namespace fennick::online {

/// Sends a message of the user. `taskError` runs if the server does not give it an id. A damaged reply shows that
/// the message has arrived, so it is added with the device's time and never sent again.
class MessageCreateRequest final : public SessionRequest {
public:
    MessageCreateRequest(std::shared_ptr<Session> session, QString text)
        : SessionRequest(std::move(session)), text_(std::move(text)) {}

private:
    void submit() override;
    [[nodiscard]] OnDamage onDamage() const override { return OnDamage::DELIVERED; }
    void onDelivered() override;

    QString text_;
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
