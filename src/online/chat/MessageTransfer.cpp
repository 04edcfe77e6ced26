#include "online/chat/MessageTransfer.h"

#include "online/chat/Chat.h"
#include "online/chat/MessageRequests.h"
#include "online/play/IOnlineGameController.h"

namespace fennick::online {

using Problem = toolkit::ServerConnectionProblem;

void MessageTransfer::initialize() {
    const auto poll = make<MessageGetRequest>(session_);
    poll->taskComplete = {this, &MessageTransfer::onMessageReceived};
    poll->taskEmptyResponse = {this, &MessageTransfer::onNothingReceived};
    controller_.watch(poll, Problem::MESSAGE_RECEIVING);
    poll->start();
}

void MessageTransfer::openTheChat() {
    if (chat_)
        return;
    chat_ = make<Chat>(session_, cachedMessageText_);
    chat_->taskSendMessage = {this, &MessageTransfer::startCreationOfMessage};
    const auto keepUnsentText = [this] { cachedMessageText_ = std::exchange(chat_, nullptr)->messageText(); };
    controller_.openPopup(chat_, {this, keepUnsentText}, false);
}

void MessageTransfer::closeTheChatIfNecessary() {
    if (const auto chat = chat_)
        chat->close();
}

void MessageTransfer::onMessageReceived() {
    if (chat_)
        chat_->updateMessages();
    else
        taskAfterReceiving();
}

void MessageTransfer::onNothingReceived() {
    if (!chat_)
        taskAfterReceiving();
}

void MessageTransfer::startCreationOfMessage(const QString& text) {
    const auto request = make<MessageCreateRequest>(session_, text);
    request->taskComplete = {this, [this, text] { onMessageCreated(text); }};
    controller_.watch(request, Problem::MESSAGE_CREATION);
    request->start();
}

/// What the user has typed since stays.
void MessageTransfer::onMessageCreated(const QString& text) {
    if (cachedMessageText_ == text)
        cachedMessageText_.clear();
    if (!chat_)
        return;
    if (chat_->messageText() == text)
        chat_->setMessageText({});
    chat_->updateMessages();
}

} // namespace fennick::online
