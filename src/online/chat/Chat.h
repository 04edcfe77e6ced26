#pragma once

// The chat pop-up, which covers the safe area: the session's messages as speech bubbles in their senders' colours, over
// an input and a send button. While the user types, the messages make room for a soft keyboard that comes up on the
// screen; in a desktop's window they stay in view.

#include "display/navigation/Callout.h"

namespace fennick::display {
class Scroller;
}

namespace fennick::toolkit {
class ChatTextInputArea;
class SendMessageButton;
} // namespace fennick::toolkit

namespace fennick::online {

class Session;
struct Message;

class Chat final : public display::Callout {
public:
    Chat(std::shared_ptr<Session> session, QString initialText)
        : session_(std::move(session)), initialText_(std::move(initialText)) {}

    /// Gets the input's text, which stays there.
    Task<const QString&> taskSendMessage;

    [[nodiscard]] QString messageText() const;
    void setMessageText(const QString& text);
    /// While a message is on its way, or may have arrived without the server having shown it, no other is sent.
    void setSending(bool sending);

    /// Shows the session's messages anew, scrolled to the latest, and counts them all as read.
    void updateMessages();

private:
    void initialize() override;
    void onOpen() override;
    void onUpdateComplete() override;

    void addInputRow(Group& column);
    void addRowOf(const Message& message);
    [[nodiscard]] double inputWidth() const;
    void fitSafeArea();
    void setListShown(bool shown);
    void scrollToLatest();
    void updateSendButton();
    void beginTyping();
    void endTyping();
    void send();

    std::shared_ptr<Session> session_;
    QString initialText_;
    std::shared_ptr<display::Scroller> scroller_;
    std::shared_ptr<toolkit::ChatTextInputArea> input_;
    std::shared_ptr<toolkit::SendMessageButton> sendButton_;
    QRectF safeArea_;
    bool sending_ = false;
};

} // namespace fennick::online
