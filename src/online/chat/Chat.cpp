/*
 * Lays out the chat pop-up and keeps it in step with the session's messages, the safe area and the
 * soft keyboard. initialize() builds the list and the input row; onOpen() and onUpdateComplete()
 * call fitSafeArea(), and a changed area leads to updateMessages(), which rebuilds the bubbles. A
 * click on the send button runs send(), which passes the text to taskSendMessage. The button
 * depends on both sending_ and the text, so a change of either ends in updateSendButton().
 */
#include "online/chat/Chat.h"

#include "display/controls/Scroller.h"
#include "display/elements/Label.h"
#include "display/stage/Notch.h"
#include "display/stage/Stage.h"
#include "foundation/DateTime.h"
#include "foundation/localization/Localization.h"
#include "online/session/Session.h"
#include "table/looks/PlayerLookSet.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/forms/ChatTextInputArea.h"
#include "toolkit/forms/FormUtils.h"
#include "toolkit/frame/TopBar.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/layout/Texts.h"

namespace fennick::online {

using namespace display;
using namespace toolkit;
using foundation::BaseColors;

namespace {

// In dp
constexpr double HORIZONTAL_GAP = 8;
constexpr double HORIZONTAL_PADDING = 32;
constexpr double VERTICAL_PADDING = 16;
constexpr double RECEIVED_MESSAGE_PADDING = 8;
constexpr double VERTICAL_GAP_BETWEEN_MESSAGES = 8;
constexpr double VERTICAL_GAP_WITHIN_MESSAGE = 4;

constexpr double RECEIVED_MESSAGE_BORDER_ALPHA = 0.5;
constexpr auto HEADER_STYLE = "sTextChatHeader";

// The list passes 0 for the bottom, because the input row beneath it brings its own top padding.
Padding insetsOfContent(double bottom) {
    return {.left = dp(HORIZONTAL_PADDING),
            .top = dp(VERTICAL_PADDING),
            .right = dp(HORIZONTAL_PADDING),
            .bottom = dp(bottom)};
}

std::shared_ptr<Group> bubbleOf(const Message& message, const QString& sender, const table::PlayerLook& look) {
    auto bubble = make<Group>();
    const auto outline = bubble->add<SpeechBubble>();
    outline->setStrokeColor(look.activatedColors().labelLightBackground.color);
    outline->setStrokeAlpha(RECEIVED_MESSAGE_BORDER_ALPHA);

    const auto lines = bubble->addColumn(
        {.gap = dp(VERTICAL_GAP_WITHIN_MESSAGE), .padding = Padding::all(dp(RECEIVED_MESSAGE_PADDING))});
    lines->setFullWidth();
    const auto header = lines->addRow({.gap = dp(HORIZONTAL_GAP), .verticalAlign = VerticalAlign::BOTTOM});
    header->setFullWidth();
    addText(*header, sender, HEADER_STYLE, look.labelColor());
    header->add<Label>(foundation::DateTime::formattedMediumTime(message.created), HEADER_STYLE, BaseColors::BLACK);
    addText(*lines, message.text, "mTextNormal", BaseColors::BLACK);
    return bubble;
}

} // namespace

void Chat::initialize() {
    Callout::initialize();
    add<CalloutBackground>()->setColor(BaseColors::PALE_GREY);

    const auto frame = addColumn({.gap = 0});
    frame->setFullSize();
    frame->add<TopBar>(translate("Chat"), Task<>{this, [this] { close(); }}, TopBarOptions{.plain = true});
    const auto body = frame->add<Group>();
    body->setFullSize();
    const auto column = body->addColumn({.gap = 0});
    column->setFullSize();
    body->add<TopBarShadow>();

    scroller_ = column->add<Scroller>(
        make<VGroup>(ListLayout{.gap = dp(VERTICAL_GAP_BETWEEN_MESSAGES), .padding = insetsOfContent(0)}));
    scroller_->setFullSize();
    addInputRow(*column);
    addEventListener(PopUpEvent::CLOSE, this, [this] { FormUtils::hideSoftKeyboard(stage()); });
}

void Chat::addInputRow(Group& column) {
    const auto row = column.addRow({.gap = dp(HORIZONTAL_GAP),
                                    .padding = insetsOfContent(VERTICAL_PADDING),
                                    .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    input_ = row->add<ChatTextInputArea>();
    input_->setFullWidth();
    input_->addEventListener(PointerEvent::CLICK, this, &Chat::beginTyping);
    input_->textArea().addEventListener(ControlEvent::CHANGE, this, &Chat::updateSendButton);
    sendButton_ = row->add<SendMessageButton>();
    sendButton_->onClick(this, &Chat::send);
    // Comes last, since setMessageText() needs both input_ and sendButton_. It puts back the text
    // left unsent and gives the button its first state.
    setMessageText(initialText_);
}

void Chat::onOpen() {
    // Brings back the list that beginTyping() has hidden, also when the user dismisses the
    // keyboard without sending.
    stage()->addEventListener(SoftKeyboard::DEACTIVATE, this, [this] { setListShown(true); });
    fitSafeArea();
}

void Chat::onUpdateComplete() {
    if (isOpen())
        fitSafeArea();
}

void Chat::fitSafeArea() {
    const QRectF area = stage()->box().marginsRemoved(Notch::insets());
    // safeArea_ starts out empty, so the first call with a real area goes on to place the pop-up
    // and fill the list. Later calls with the same area end below; otherwise each update would
    // rebuild all bubbles.
    const QRectF before = std::exchange(safeArea_, area);
    if (area == before)
        return;
    // Turning the device ends the typing: from 400 x 800 to 800 x 400 the two comparisons differ.
    // A change from 400 x 800 to 400 x 760 leaves the keyboard alone. The empty area of the first
    // call counts as not wider than high.
    if ((area.width() > area.height()) != (before.width() > before.height()))
        endTyping();
    setPosition(area.topLeft());
    setSize(area.size());
    updateMessages();
}

// With a safe area 400 wide and a button of 40, at one pixel per dp, this gives 400 - 40 - 72 =
// 288. It reads safeArea_, which fitSafeArea() therefore sets before it rebuilds the bubbles.
double Chat::inputWidth() const {
    return safeArea_.width() - SendMessageButton::buttonSize() - dp(2 * HORIZONTAL_PADDING + HORIZONTAL_GAP);
}

QString Chat::messageText() const {
    return input_->textArea().text();
}

void Chat::setMessageText(const QString& text) {
    input_->textArea().setText(text);
    updateSendButton();
}

void Chat::setSending(bool sending) {
    sending_ = sending;
    updateSendButton();
}

void Chat::updateSendButton() {
    sendButton_->setEnabled(!sending_ && !messageText().isEmpty());
}

void Chat::updateMessages() {
    session_->messageSet.numRead = session_->messageSet.numReceived();
    scroller_->viewport().removeAllElements();
    for (const Message& message : session_->messageSet.messages())
        addRowOf(message);
    scrollToLatest();
}

void Chat::addRowOf(const Message& message) {
    const game::PlayerSet& players = session_->playerSet();
    // The seat decides both the name and the colours. For received messages,
    // handleGetMessageResponse() lets only senders with a seat through.
    const int seat = players.indexOf(message.senderId);
    const auto row = scroller_->viewport().addRow(
        {.gap = 0, .horizontalAlign = message.isOwn() ? HorizontalAlign::LEFT : HorizontalAlign::RIGHT});
    row->setFullWidth();
    const table::PlayerLook& look = table::lookOfSeat(seat);
    // The limit leaves at least the send button's width and one gap free beside a bubble, so that
    // even a long message shows which side it belongs to.
    row->addElement(bubbleOf(message, players.externalNameOf(seat), look))->setMaxWidth(inputWidth());
}

void Chat::scrollToLatest() {
    // A session without messages has no last row, and back() must not be called on an empty list.
    if (const auto& rows = scroller_->viewport().elements(); !rows.empty())
        scroller_->ensureElementIsVisible(*rows.back());
}

void Chat::setListShown(bool shown) {
    setShown(*scroller_, shown);
    if (shown)
        scrollToLatest();
}

void Chat::beginTyping() {
    // The input rises to the top, clear of the keyboard. Where none comes up, the player reads on while answering.
    if (SoftKeyboard::coversStage())
        setListShown(false);
    input_->setFocus();
}

void Chat::endTyping() {
    FormUtils::hideSoftKeyboard(stage());
    setListShown(true);
}

void Chat::send() {
    // Disabled at once, so a second click cannot send the text again before the receiver of the
    // task calls setSending(). The input is not cleared here; MessageTransfer does that when the
    // message has been created, so a failure does not lose the text.
    sendButton_->setEnabled(false);
    endTyping();
    taskSendMessage(messageText());
}

} // namespace fennick::online
