/*
 * Drives the account control of the start menu against a test server: signing on with stored
 * credentials or as guest, signing off, reconnecting, and following jobs that began on another
 * screen. Credentials and server faults for the first sign-on must be in place before start(),
 * which triggers it. After a tap the tests let the replies or retries pass, then check the texts,
 * the button states and the requests the server has recorded.
 */
#include "home/StartMenu.h"
#include "screens/account/AccountJobs.h"
#include "screens/account/FormLogin.h"
#include "screens/account/FormUserAccount.h"
#include "support/HomeFixture.h"
#include "toolkit/buttons/AccountButtons.h"

namespace fennick::home {
namespace {

class AccountControlTest : public test::HomeFixture {
protected:
    static constexpr const char* WARNING = "The connection to your user account could not be established!";

    toolkit::UserAccountButton& accountButton() { return home().startMenu().authenticationControl().accountButton(); }
};

TEST_F(AccountControlTest, ARegisteredUserEditsTheAccountOrSignsOffToTheGuest) {
    storeCredentialsOf(tom);
    start();
    EXPECT_TRUE(showsText("Signed on as tommy"));
    tapText("T");
    EXPECT_TRUE(active<screens::FormUserAccount>());
    pressBack();

    tapText("Sign off");
    // Checked before the replies are awaited: both buttons are closed while the sign-off is under
    // way, so a further tap cannot start a second job.
    EXPECT_FALSE(button("Sign off").enabled());
    EXPECT_FALSE(accountButton().enabled());
    awaitReplies(2);
    EXPECT_TRUE(showsText("Signed on as guest"));
    EXPECT_FALSE(accountButton().enabled());
    EXPECT_FALSE(Authentication::storedOnDevice());

    tapText("Sign on");
    EXPECT_TRUE(active<screens::FormLogin>());
}

TEST_F(AccountControlTest, AFailedGuestSignOnAfterSigningOffOpensNoWarning) {
    storeCredentialsOf(tom);
    start();
    // Injected after start(), so tom's own sign-on succeeds and the fault meets what follows the
    // tap on "Sign off".
    server.inject(Fault::unavailable());
    tapText("Sign off");
    awaitRetries();
    EXPECT_TRUE(showsText("Sign on failed"));
    EXPECT_FALSE(showsText(WARNING));
    EXPECT_FALSE(button("Ranking").enabled());
}

TEST_F(AccountControlTest, ReconnectsWithTheStoredCredentialsAndWarnsIfThatFails) {
    storeCredentialsOf(tom);
    server.inject(Fault::unavailable());
    start();
    EXPECT_FALSE(button("Sign on").enabled()) << "only a reconnect can help";
    tap(accountButton());
    // The second tap falls into the running reconnect and must not add a request. The two requests
    // expected below are the one from the start and the one from the first tap.
    tap(accountButton());
    awaitRetries();
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_TRUE(showsText(WARNING));
    EXPECT_FALSE(button("Sign on").enabled());
    tapText("OK");
    wait(1s);

    server.clearFaults();
    tap(accountButton());
    awaitReplies();
    EXPECT_TRUE(showsText("Signed on as tommy"));
    EXPECT_FALSE(showsText(WARNING));
    EXPECT_TRUE(button("Ranking").enabled());
}

TEST_F(AccountControlTest, ACutGuestReplyIsNoSignOnAndNoReasonForANewGuest) {
    using accounts::EmailAddress;
    store(SettingsKeys::UNIQUE_ID, test::UNIQUE_ID);
    accounts::UniqueId::setInstance(test::UNIQUE_ID);
    auto& guest = server.data()->addAccount(
        {.email = EmailAddress::guestEmail(), .password = EmailAddress::GUEST_PASSWORD, .guest = true});
    // The 20 games mark this guest: finding them at the end proves that the existing account was
    // signed on and not replaced by a new one.
    server.data()->seedScore(guest, test_server::OFFLINE_APP, {.totalScore = 90, .totalGames = 20});
    const test_server::Form form{{{"email", guest.email}, {"password", guest.password}, {"app", "2"}}};
    const QString record = server.serve("/userAccounts/getGuest", form).text;
    // Half of a genuine record is sent once. The next attempt gets the whole one, so the tap on
    // the account button can succeed without a new guest being created.
    server.inject(test_server::Fault::answer(record.left(record.size() / 2)), "/userAccounts/getGuest", 1);
    start();
    EXPECT_TRUE(showsText("Sign on failed"));
    EXPECT_FALSE(Authentication::successfullySignedOn());

    tap(accountButton());
    awaitReplies();
    EXPECT_TRUE(showsText("Signed on as guest"));
    EXPECT_TRUE(server.requests("/userAccounts/createGuest").empty());
    EXPECT_EQ(Authentication::userAccount().offlineScore.totalGames(), 20U);
}

TEST_F(AccountControlTest, FollowsWhatAnotherScreenHasLeftUnderWay) {
    start();
    tap(findId("info"));
    // The job starts while the info screen covers the home screen, so the control has to pick it
    // up on return and not from a tap of its own.
    screens::AccountJobs::create({.email = "ann@example.test", .password = "password", .userName = "anna"}, {});
    pressBack();
    awaitReplies();
    EXPECT_TRUE(showsText("anna (Not activated)"));
    EXPECT_FALSE(button("Ranking").enabled());

    // The other way round: the sign-off starts here, and the home screen is left and shown again
    // before its replies are awaited.
    tapText("Sign off");
    tap(findId("info"));
    pressBack();
    awaitReplies(2);
    EXPECT_TRUE(showsText("Signed on as guest"));
}

} // namespace
} // namespace fennick::home
