// The account forms together with the home screen, and over restarts.

#include "support/AppRun.h"
#include "toolkit/forms/FormTextInput.h"

namespace fennick {
namespace {

using test::AppRun;
using testing::Contains;
using testing::ElementsAre;

const QString EMAIL = "tom@example.test";
const QString PASSWORD = "password";

struct AccountLifeTest : testing::Test {
    // Puts the account straight into the server's data, so PASSWORD must match the password an
    // account gets there by default. Returns while the sign-on is still running: callers wait a
    // second, or press back first, before they look at the outcome.
    static void signOnAsTom(AppRun& app) {
        app.server.data()->addAccount({.email = EMAIL, .userName = "Tommy"});
        app.click("Sign on");
        app.fill({EMAIL, PASSWORD});
        app.choose(app.findText("Sign on"));
    }

    // Outlives the app runs and holds the database and the keychain, so a second AppRun on the
    // same world acts as a restart.
    test::World world;
};

TEST_F(AccountLifeTest, FromGuestToRegisteredUserAndBack) {
    {
        AppRun app(world);
        app.click("Sign on");
        app.click("Create account");
        // April has no 31st, so the date is stored as the last day of that month, 1980-04-30. The
        // empty entry leaves out an optional name.
        app.fill({EMAIL, PASSWORD, PASSWORD, "Tommy", "Tom", "", "31", "4", "1980"});
        app.click("Create account");
        EXPECT_EQ(app.texts().filter("New user account has been created!").size(), 1);
        EXPECT_EQ(app.server.data()->findAccount(EMAIL)->dateOfBirth, "1980-04-30");

        app.click("Send activation code again?");
        // The last mail is the one just requested, and its code is used to activate the account.
        const QString code = app.server.data()->mails.back().secret;
        app.fill({code}, 1);
        app.click("Activate");
        EXPECT_THAT(app.texts(), Contains("Activation successful!"));
        // Creating and activating an account must not store the password; that is left to the
        // sign-on.
        EXPECT_THAT(world.memory->keychain.values(), testing::Not(Contains(PASSWORD)));

        app.fill({EMAIL, PASSWORD});
        app.click("Sign on");
        ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));

        app.click("T");
        app.fill({"new@example.test", "another one", "another one", "Thomas"});
        app.click("Save");
        EXPECT_THAT(app.texts(), Contains("User account has been updated!"));
        app.clickBackArrow();
        EXPECT_THAT(app.texts(), Contains("Signed on as Thomas"));
    }
    // Checked after the first run has ended. The new password has replaced the old one instead of
    // joining it, and the next run signs on with it.
    EXPECT_THAT(world.memory->keychain.values(), ElementsAre("another one"));
    {
        AppRun app(world);
        ASSERT_THAT(app.texts(), Contains("Signed on as Thomas"));
        app.click("T");
        // The first click only leads to a confirmation that names the address; the second one, on
        // that screen, removes the account.
        app.click("Remove account");
        EXPECT_THAT(app.texts(), Contains("E-mail: new@example.test"));
        app.click("Remove account");
        EXPECT_THAT(app.texts(), testing::IsSupersetOf({"Registration", "User account has been removed!"}));
        app.clickBackArrow();
        EXPECT_THAT(app.texts(), Contains("Signed on as guest"));
    }
    // The temporary app lives to the end of this statement, so this is one more complete restart.
    // After it the keychain holds a single empty entry, not the removed account's password.
    EXPECT_THAT(AppRun(world).texts(), Contains("Signed on as guest"));
    EXPECT_THAT(world.memory->keychain.values(), ElementsAre(""));
    EXPECT_EQ(world.database.accounts.size(), 1) << "only the first run's guest is left";
}

TEST_F(AccountLifeTest, ASignOnThatIsLeftByTheBackKeyReachesTheHomeScreenAndTheNextRun) {
    {
        AppRun app(world);
        signOnAsTom(app);
        // Pressed while the sign-on is still running. Leaving the form must not discard the
        // result, neither on the home screen nor for the next start.
        app.pressBack();
        app.wait(1s);
        EXPECT_THAT(app.texts(), Contains("Signed on as Tommy"));
    }
    EXPECT_THAT(AppRun(world).texts(), Contains("Signed on as Tommy"));
}

TEST_F(AccountLifeTest, APasswordChangedElsewhereIsReplacedThroughTheSignOnForm) {
    {
        AppRun app(world);
        signOnAsTom(app);
        app.wait(1s);
        ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
    }
    const QString changed = "changed elsewhere";
    // Changed while no app is running, so the keychain still has the old password and the sign-on
    // at the next start fails.
    world.database.findAccount(EMAIL)->password = changed;

    {
        AppRun app(world);
        ASSERT_THAT(app.texts(), Contains("Sign on failed"));
        // Counted before the attempts, so that a guest account created behind the user's back
        // would show.
        const std::size_t accounts = app.server.data().database.accounts.size();
        // Two ways to give up: leaving the form at once, and leaving it after a wrong password.
        // Neither may overwrite the stored password or clear the failed state.
        const std::function<void()> ways[] = {[&] { app.clickBackArrow(); },
                                              [&] {
                                                  app.fill({EMAIL, "a wrong one"});
                                                  app.click("Sign on");
                                                  EXPECT_THAT(app.texts(), Contains("Invalid e-mail or password!"));
                                                  app.pressBack();
                                                  app.wait(1s);
                                              }};
        for (const auto& cancel : ways) {
            app.click("Sign on");
            ASSERT_THAT(app.texts(), Contains("Login"));
            EXPECT_EQ(app.find<toolkit::EmailTextInput>()->value(), EMAIL);
            cancel();
            EXPECT_THAT(app.texts(), Contains("Sign on failed"));
            EXPECT_THAT(world.memory->keychain.values(), ElementsAre(PASSWORD));
        }
        app.click("Ranking");
        EXPECT_THAT(app.texts(), Contains("Sign on failed")) << "still closed";
        EXPECT_EQ(app.server.data().database.accounts.size(), accounts) << "not traded for a guest";

        // Only a successful sign-on replaces the stored password, and it opens the ranking again.
        app.click("Sign on");
        app.fill({EMAIL, changed});
        app.click("Sign on");
        EXPECT_THAT(app.texts(), Contains("Signed on as Tommy"));
        EXPECT_THAT(world.memory->keychain.values(), ElementsAre(changed));
        app.click("Ranking");
        EXPECT_THAT(app.texts(), Contains("Overall"));
    }
    EXPECT_THAT(AppRun(world).texts(), Contains("Signed on as Tommy"));
}

TEST_F(AccountLifeTest, TheBackKeyDuringTheGuestSignOnPopsNoLaterScreen) {
    AppRun app(world);
    app.click("Sign on");
    app.fill({EMAIL, PASSWORD});
    app.click("Sign on");
    ASSERT_THAT(app.texts(), Contains("Invalid e-mail or password!"));

    app.choose(app.findId("back"));
    // The form is still on display after the back button, so the next key press falls into the
    // running guest sign-on. When that ends a moment later, it must not pop the screen that has
    // been opened in the meantime.
    ASSERT_THAT(app.texts(), Contains("Login"));
    app.pressBack();
    app.choose(app.findId("info"));
    app.wait(1s);
    EXPECT_THAT(app.texts(), Contains("Legal notice"));
    app.pressBack();
    EXPECT_THAT(app.texts(), Contains("Signed on as guest"));
}

TEST_F(AccountLifeTest, ARemovalThatEndsOnTheHomeScreenLeadsToTheGuest) {
    AppRun app(world);
    signOnAsTom(app);
    app.wait(1s);
    app.click("T");
    app.click("Remove account");
    app.choose(app.findText("Remove account"));
    // Two presses leave the confirmation and the account form while the removal is running. The
    // home screen therefore shows the old name first and must change to the guest by itself.
    app.pressBack();
    app.pressBack();
    ASSERT_THAT(app.texts(), Contains("Signed on as Tommy"));
    app.wait(1s);
    EXPECT_THAT(app.texts(), Contains("Signed on as guest"));
}

} // namespace
} // namespace fennick
