#pragma once

// The chat of one game. From its making on it polls for the others' messages; it sends the user's, one at a time,
// opens the chat pop-up, and keeps the unsent text while that is closed.

#include "online/session/Session.h"

namespace fennick::online {

class Chat;
class IOnlineGameController;
class MessageCreateRequest;

class MessageTransfer final : public Object {
public:
    MessageTransfer(IOnlineGameController& controller, std::shared_ptr<Session> session)
        : controller_(controller), session_(std::move(session)) {}

    /// Runs after each reply to the poll while the chat is closed.
    Task<> taskAfterReceiving;

    void openTheChat();
    [[nodiscard]] bool chatIsOpen() const { return chat_ != nullptr; }
    void closeTheChatIfNecessary();

private:
    void initialize() override;
    void onMessageReceived();
    void onNothingReceived();
    void startCreationOfMessage(const QString& text);
    void onMessageCreated(const QString& text);

    IOnlineGameController& controller_;
    std::shared_ptr<Session> session_;
    std::shared_ptr<Chat> chat_;
    QString cachedMessageText_;
    /// The message sent last, until the server has shown that it has it. A second message sent meanwhile could be
    /// taken by its arrival check for the first, or the first for it.
    std::shared_ptr<MessageCreateRequest> sending_;
};

} // namespace fennick::online
