#include "online/session/Session.h"

#include "accounts/Authentication.h"
#include "support/Fixture.h"

namespace fennick::online {
namespace {

using SessionTest = test::Fixture;

TEST_F(SessionTest, APageFindsItsSessionsByIdAndByPlace) {
    SessionSet page;
    for (const std::uint32_t id : {9U, 4U, 7U}) {
        page.addSession(make<Session>());
        page.sessions.back()->id = id;
    }
    EXPECT_EQ(page.indexOf(4), 1);
    EXPECT_EQ(page.getSessionAt(page.indexOf(5)), nullptr);
    EXPECT_EQ(page.getSessionAt(3), nullptr);

    page.sort();
    EXPECT_EQ(page.getSessionAt(2)->id, 9U);
}

TEST_F(SessionTest, MessagesStandInTheOrderOfTheirTimesAndOnlyTheOthersAreUnread) {
    accounts::Authentication::userAccount().id = 2;
    const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0));
    MessageSet chat;
    chat.addMessage({.text = "Mine", .senderId = 2, .created = noon});
    chat.addMessage({.id = 5, .senderId = 1, .created = noon.addSecs(-1)});
    chat.addMessage({.id = 7, .senderId = 3, .created = noon});
    chat.numRead = 1;

    EXPECT_EQ(chat.getMessageAt(1)->text, "Mine");
    EXPECT_EQ(std::tuple(chat.indexOf(5), chat.indexOf(7), chat.indexOf(6)), std::tuple(0, 2, -1));
    EXPECT_EQ(chat.getMessageAt(3), nullptr);
    EXPECT_EQ(std::tuple(chat.numSent(), chat.numReceived(), chat.numUnread()), std::tuple(1, 2, 1));
}

} // namespace
} // namespace fennick::online
