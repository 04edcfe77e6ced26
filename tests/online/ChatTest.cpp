/*
 * Tests the chat of an online game from both ends: what the player sees and types, and what the
 * server receives and answers. The fixture starts a running game, in which Ann is the opponent.
 * Her messages come in through polling with GET_MESSAGE, while the player's own go out with
 * CREATE_MESSAGE and are shown without waiting for a poll. Much of the file is about replies that
 * are late, cut or lost, after which a message must be neither missing, nor doubled, nor sent
 * again unasked. The waits give the polls and retries time to happen.
 */
#include "online/chat/Chat.h"

#include "display/controls/Scroller.h"
#include "online/OnlineGameFixture.h"
#include "online/chat/OnlineGameBar.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/forms/ChatTextInputArea.h"

namespace fennick::online {
namespace {

using display::Scroller;
using platform::FormFields;
using test_server::Fault;
using toolkit::SendMessageButton;

class ChatTest : public OnlineGameFixture {
protected:
    ChatTest() { beginInMyTurn(); }

    std::shared_ptr<Chat> chat() { return find<Chat>(); }

    void openChat() {
        tap(find<ChatItem>());
        wait(500ms);
    }
    void closeChat() {
        tap(findId("back", chat().get()));
        wait(500ms);
    }
    // Adds to what the input already holds: writing "Hello" and then " again" leaves "Hello
    // again".
    void write(const QString& text) {
        tap(find<toolkit::ChatTextInputArea>());
        paste(text);
    }
    void send() { tap(find<SendMessageButton>()); }
    /// The input has a scroller too.
    bool listShown() { return findAll<Scroller>(chat().get()).size() == 2; }
    bool canSend() { return find<SendMessageButton>()->enabled(); }
    // Joins the texts of the chat button that contain a digit, so the result is empty when no
    // number is shown.
    QString badge() { return texts(find<ChatItem>().get()).filter(QRegularExpression("\\d")).join(u' '); }

    /// The Base64 of the first ends in the marker "END", and that of the last spans lines.
    const QStringList samples{"Hey CC", "<b>x</b>", QString(255, u'é')};
};

TEST_F(ChatTest, MessagesArriveUnchangedAndTheBadgeCountsTheUnread) {
    for (const QString& text : samples)
        ann().say(text);
    ASSERT_TRUE(waitUntil([this] { return badge() == "3"; }, 7s));
    // A poll names the last message it knows. The one that fetched the third message therefore
    // still carries id 2.
    EXPECT_EQ(server.requests(GET_MESSAGE).back().fields,
              (FormFields{{"id", "2"}, {"session_id", "777"}, {"user_id", "1"}}));

    openChat();
    EXPECT_EQ(badge(), "");
    ann().say("And one more");
    wait(3s);
    EXPECT_THAT(texts(chat().get()), testing::IsSupersetOf(samples + QStringList{"Ann", "And one more"}));
    // The list has to scroll by itself, so that the newest message lies inside the visible part.
    EXPECT_TRUE(find<Scroller>()->stageBounds().contains(findText("And one more")->stageBounds()));

    closeChat();
    // Long enough for further polls, which must not count messages again that were read while the
    // chat was open.
    wait(3s);
    EXPECT_EQ(badge(), "");
}

TEST_F(ChatTest, SentMessagesTravelInLinesOfBase64AndShowAtTheLeft) {
    openChat();
    for (const QString& text : samples) {
        EXPECT_FALSE(canSend());
        write(text);
        send();
        wait(1s);
        EXPECT_EQ(chat()->messageText(), "");
        ASSERT_TRUE(showsText(text));
        EXPECT_LT(findText(text)->stageBounds().left(), 50);
    }

    const auto sent = server.requests(CREATE_MESSAGE);
    // The encoded text ends in the same letters as the END that closes a record, so a reader must
    // not look for the marker inside a line.
    EXPECT_EQ(sent.at(0).fields, (FormFields{{"session_id", "777"}, {"user_id", "1"}, {"message", "SGV5IEND"}}));
    const QStringList lines = sent.at(2).text("message").split(u'\n');
    // 255 times é is 510 bytes in UTF-8 and 680 characters in Base64. At 76 to a line that makes
    // eight full lines and a ninth with 72.
    EXPECT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.at(7).size(), 76);

    // As the next device would read them
    for (test_server::Post& post : server.data()->findSession(777)->messages)
        post.form.fields["user_id"] = QString::number(ann().id());
    wait(7s);
    for (const QString& text : samples)
        EXPECT_EQ(texts(chat().get()).count(text), 2);
}

TEST_F(ChatTest, StrangersRepeatsAndBlankRepliesAreSkipped) {
    const QString message =
        "BEGIN\nid:%1\nuser_id:%2\nmessage:SGk=\ncreated:2026-01-02 03:04:05\nmodified:2026-01-02 03:04:05\nEND";
    // Four replies, used up one by one: a stranger's message with id 4, one of Ann's with the same
    // id, a blank record, and Ann's with id 5. The last alone is shown, so "Hi" appears once, and
    // the following polls name id 5.
    for (const QString& reply :
         {message.arg(4).arg(99), message.arg(4).arg(ann().id()), u"BEGIN\n \nEND"_qs, message.arg(5).arg(ann().id())})
        server.inject(Fault::answer(reply), GET_MESSAGE, 1);
    openChat();
    wait(12s);
    EXPECT_EQ(timesShown("Hi"), 1);
    EXPECT_EQ(server.requests(GET_MESSAGE).back().text("id"), "5");
}

TEST_F(ChatTest, ADamagedReplyShowsAMessageOnceAndEndsNoGame) {
    ann().say("Hello");
    openChat();
    // Damaged or lost after the server has stored it: the arrival check finds it, and then the poll's damaged reply.
    for (const auto& [text, fault] : {std::pair("Hi", Fault::cutReply()), {"Anyone?", Fault::dropReply()}}) {
        SCOPED_TRACE(text);
        server.inject(fault, CREATE_MESSAGE, 1);
        server.inject(Fault::answer("<html>Please log in</html>"), GET_MESSAGE, 2);
        // Counted before sending, so that the check below sees this pass alone: a damaged or lost
        // reply must not make the client post the text a second time.
        const auto sent = server.requests(CREATE_MESSAGE).size();
        write(text);
        send();
        wait(5s);
        EXPECT_EQ(server.requests(CREATE_MESSAGE).size() - sent, 1U);
        EXPECT_EQ(chat()->messageText(), "");
        EXPECT_EQ(texts(chat().get()).count(text), 1);
        EXPECT_EQ(texts(chat().get()).count("Hello"), 1);
        EXPECT_EQ(timesShown(ABORTED) + timesShown(CONNECTION_PROBLEM), 0);
    }
}

TEST_F(ChatTest, NoMessageGoesWhileTheLastOneIsUnsettledAndEachIsShownOnce) {
    // Reads the ids from the session and not from the screen, so that they can be compared with
    // the server's posts in number and order.
    const auto shownIds = [] {
        std::vector<std::uint32_t> ids;
        for (const Message& message : Session::instance()->messageSet.messages())
            ids.push_back(message.id);
        return ids;
    };
    openChat();
    // Both messages of this test are stored by the server, but their replies are lost, so the
    // client has to find out by itself that they arrived.
    server.inject(Fault::dropReply(), CREATE_MESSAGE, 2);
    write("Hi");
    send();
    // The same text typed anew before the first answer is missed
    tap(find<toolkit::ChatTextInputArea>());
    pressKey(Qt::Key_Backspace);
    paste("i");
    // The first message is still unsettled. The tap that follows must therefore do nothing, which
    // the single request confirms.
    EXPECT_FALSE(canSend());
    send();
    wait(3s);
    EXPECT_EQ(server.requests(CREATE_MESSAGE).size(), 1U);

    // write adds to the input, so the two "Hi" expected at the end also show that the input was
    // emptied once the first message had settled.
    write("Hi");
    send();
    wait(3s);
    EXPECT_EQ(server.requests(CREATE_MESSAGE).size(), 2U);
    std::vector<std::uint32_t> posts;
    for (const test_server::Post& post : server.data()->findSession(777)->messages)
        posts.push_back(post.id);
    EXPECT_EQ(shownIds(), posts);
    EXPECT_EQ(texts(chat().get()).count("Hi"), 2);
}

TEST_F(ChatTest, UnsentTextIsKeptUntilItIsSent) {
    openChat();
    write("Hello");
    closeChat();
    openChat();
    EXPECT_EQ(chat()->messageText(), "Hello");

    // The reply takes 800 ms, which leaves time to type on while the message is under way. The
    // input now differs from what was sent, so it must not be cleared when the reply comes.
    server.inject(Fault::delay(800ms), CREATE_MESSAGE);
    send();
    EXPECT_FALSE(canSend());
    write(" again");
    wait(3s);
    EXPECT_EQ(chat()->messageText(), "Hello again");

    send();
    // The chat is closed with the message still under way. It has to be delivered all the same,
    // and the input has to be empty when the chat opens again.
    pressBack();
    wait(3s);
    EXPECT_EQ(chat(), nullptr);
    openChat();
    EXPECT_EQ(chat()->messageText(), "");
    EXPECT_TRUE(showsText("Hello") && showsText("Hello again"));
}

TEST_F(ChatTest, RepeatSendsTheTextThatFailedAndKeepsTheLaterOne) {
    // Limited to six requests, so that sending can succeed after "Repeat". Until then the failure
    // closes the chat and offers the repetition.
    server.inject(Fault::unavailable(), CREATE_MESSAGE, 6);
    openChat();
    write("First");
    send();
    write(" and second");
    wait(5s);
    EXPECT_EQ(chat(), nullptr);

    tapText("Repeat");
    wait(2s);
    openChat();
    EXPECT_TRUE(showsText("First"));
    // "Repeat" sends the text as it was when it failed. What was typed since differs from it, so
    // it stays in the input and can be sent.
    EXPECT_EQ(chat()->messageText(), "First and second");
    EXPECT_TRUE(canSend());
}

TEST_F(ChatTest, ARefusedMessageAbortsTheGame) {
    // A refusal is not retried: the game is aborted and the chat closed at once, so the test needs
    // no wait.
    server.inject(Fault::refuse(), CREATE_MESSAGE);
    openChat();
    write("Hello");
    send();
    EXPECT_EQ(timesShown(ABORTED), 1);
    EXPECT_EQ(chat(), nullptr);
}

TEST_F(ChatTest, TheConversationMakesWayOnlyForAKeyboardOnTheScreen) {
    for (const auto* system : {"Linux", "Windows 11", "Android 14", "iOS 17"}) {
        device.osName = system;
        // The expectation for each pass: on Android and iOS the conversation gives way while text
        // is typed, on the desktop systems it stays.
        const bool keyboardOnScreen = QString(system).contains(QRegularExpression("Android|iOS"));
        openChat();
        write(system);
        send();
        wait(1s);
        write("And you?");
        EXPECT_EQ(listShown(), !keyboardOnScreen) << system;
        // The system name was sent as a message, so it can be found on the screen just where the
        // list is still shown. There it also has to lie inside the visible part.
        const auto sent = findText(system);
        EXPECT_EQ(sent != nullptr, !keyboardOnScreen) << system;
        EXPECT_TRUE(!sent || find<Scroller>()->stageBounds().contains(sent->stageBounds())) << system;
        // Sending ends the typing, which must bring the conversation back on the systems that had
        // hidden it.
        send();
        wait(1s);
        EXPECT_TRUE(listShown()) << system;
        closeChat();
    }
}

TEST_F(ChatTest, TurningTheDeviceEndsTheTypingAndFitsTheSafeArea) {
    setNotch(Qt::LeftEdge, 30);
    openChat();
    // The cut-out takes 30 of 800 pixels in width. After the turn the same 30 are missing from the
    // height, hence 480 x 770 below.
    EXPECT_EQ(chat()->stageBounds(), QRectF(30, 0, 770, 480));
    write("Hello");

    // Turned in the middle of typing: the keyboard has to close and the conversation has to be
    // shown again.
    rotate();
    wait(1s);
    EXPECT_EQ(chat()->size(), QSizeF(480, 770));
    EXPECT_TRUE(listShown());
    EXPECT_FALSE(display::SoftKeyboard::isOpen(&stage()));
}

} // namespace
} // namespace fennick::online
