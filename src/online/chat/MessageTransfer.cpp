/*
 * Connects the poll, the chat pop-up and the message being sent. The poll reports to
 * onMessageReceived() or onNothingReceived(), which refresh an open chat or, while it is closed,
 * run taskAfterReceiving. The chat's taskSendMessage leads to startCreationOfMessage(), and
 * onMessageCreated() ends the sending. chat_ is set while the pop-up is open, and sending_ until
 * the message is known to have been created.
 */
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
    // A message sent before the chat was last closed may still be on its way.
    chat_->setSending(sending_ != nullptr);
    chat_->taskSendMessage = {this, &MessageTransfer::startCreationOfMessage};
    // The exchange clears chat_ but hands back the pointer, so the text can still be read from the
    // closed chat.
    const auto keepUnsentText = [this] { cachedMessageText_ = std::exchange(chat_, nullptr)->messageText(); };
    controller_.openPopup(chat_, {this, keepUnsentText}, false);
}

void MessageTransfer::closeTheChatIfNecessary() {
    // The copy keeps the chat alive until close() returns, even if keepUnsentText clears chat_
    // during the call.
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

/// A run that ends not knowing is offered again with "Repeat", and stays the one being sent.
void MessageTransfer::startCreationOfMessage(const QString& text) {
    if (sending_)
        return;
    sending_ = make<MessageCreateRequest>(session_, text);
    sending_->taskComplete = {this, [this, text] { onMessageCreated(text); }};
    controller_.watch(sending_, Problem::MESSAGE_CREATION);
    if (chat_)
        chat_->setSending(true);
    sending_->start();
}

/// What the user has typed since stays.
void MessageTransfer::onMessageCreated(const QString& text) {
    sending_.reset();
    if (cachedMessageText_ == text)
        cachedMessageText_.clear();
    if (!chat_)
        return;
    if (chat_->messageText() == text)
        chat_->setMessageText({});
    chat_->setSending(false);
    chat_->updateMessages();
}

} // namespace fennick::online
