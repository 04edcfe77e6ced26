/*
 * Drives sign-on, guest creation and sign-off against a test server and checks what the user, the
 * log and the server see of them. Two callbacks write the outcome of tasks into one string, so a
 * test can compare the number and order of completions and aborts at once. The account is shared
 * by the process, so the simulated start resets it before it runs its two steps, first without the
 * guest and then with it.
 */
#include "foundation/SystemLogging.h"
#include "foundation/settings/SettingsKeys.h"
#include "support/WithServer.h"

#include <gmock/gmock.h>

namespace fennick::accounts {
namespace {

using foundation::Settings;
using foundation::SettingsKeys;
using foundation::SystemLogging;
using test_server::Fault;
using testing::ElementsAre;

class AuthenticationTest : public test::WithServer<> {
protected:
    AuthenticationTest() {
        loadSettings();
        loadLanguage();
        server.connectApp();
        SystemLogging::setEnabled(true);
        Authentication::setTaskComplete({owner, [this] { reports += 'C'; }});
        Authentication::setTaskAbort({owner, [this] { reports += 'A'; }});
    }

    /// The two steps of the home screen.
    void startUp() {
        account.reset();
        reports.clear();
        for (const bool guest : {false, true}) {
            Authentication::signOnAtStart(guest);
            // Lets the first step finish before the second begins, as the guest step depends on
            // how the first one ended.
            awaitRetries();
        }
    }

    void storeCredentials(const QString& password) {
        account.setAuthentication("tom@example.test", password);
        account.exportAuthentication();
    }

    static QStringList logged() {
        QStringList texts;
        // An entry without this separator yields an empty text, not a shorter list, so entries
        // from elsewhere would make the exact comparisons fail.
        for (const QString& entry : SystemLogging::logEntries())
            texts.append(entry.section("] Authentication - ", 1));
        return texts;
    }

    UserAccount& account = Authentication::userAccount();
    // One letter for each reported end, C for complete and A for abort: "CC" means that both steps
    // of a start completed.
    std::string reports;
};

TEST_F(AuthenticationTest, TheFirstStartCreatesTheGuestAndTheSecondOnlySignsOn) {
    for (int start = 0; start < 2; ++start) {
        startUp();
        EXPECT_EQ(reports, "CC");
        EXPECT_EQ(Authentication::signedOnAs(), "Signed on as guest");
        EXPECT_EQ(account.id, 1U);
    }
    // The log spans both starts: the first two entries come from the first, the last one from the
    // second. The other step of a start reports completion without a log entry.
    EXPECT_THAT(logged(), ElementsAre("Sign on as guest failed", "Creation of guest account successful",
                                      "Sign on as guest successful"));
    EXPECT_FALSE(Authentication::storedOnDevice());
}

TEST_F(AuthenticationTest, StoredCredentialsSignOnUntilTheUserSignsOff) {
    server.data()->addAccount({.email = "tom@example.test", .password = "secret-1", .userName = "TERROR"});
    storeCredentials("secret-1");
    loadSettings();
    startUp();
    EXPECT_EQ(Authentication::signedOnAs(), "Signed on as TERROR");
    EXPECT_THAT(logged(), ElementsAre("Sign on successful"));

    Authentication::signOff();
    loadSettings();
    // The joined text is empty only if both settings are.
    EXPECT_EQ(Settings::get(SettingsKeys::EMAIL) + Settings::get(SettingsKeys::PASSWORD), "");
    startUp();
    EXPECT_TRUE(account.signedOnAsGuest());
}

TEST_F(AuthenticationTest, RefusedOrInactiveCredentialsDoNotFallBackToTheGuest) {
    server.data()->addAccount({.email = "tom@example.test", .password = "secret-1", .activated = false});
    // The second value is the activated flag expected afterwards: a wrong password leaves it true,
    // an inactive account turns it false.
    for (const auto& [password, activated] : {std::pair("wrong", true), {"secret-1", false}}) {
        storeCredentials(password);
        startUp();
        EXPECT_EQ(reports, "CC");
        EXPECT_EQ(std::tuple(account.id, account.activated, account.password()), std::tuple(0U, activated, password));
        EXPECT_EQ(Authentication::signedOnAs(), "");
    }
    // Two starts make two requests, so the guest step completes without asking the server once
    // stored credentials were turned down.
    EXPECT_EQ(server.requests().size(), 2U);
}

TEST_F(AuthenticationTest, AnOutageCostsOneAttemptUntilTheUserReconnects) {
    storeCredentials("secret-1");
    server.inject(Fault::unavailable());
    startUp();
    EXPECT_EQ(reports, "AA");
    EXPECT_EQ(server.requests().size(), 1U);

    server.clearFaults();
    Authentication::signOn(true, EmailAddress::guestEmail(), EmailAddress::GUEST_PASSWORD);
    // The outage kept the guest from being created, so two replies are due: the failed sign-on and
    // the creation.
    awaitReplies(2);
    Authentication::signOnAtStart(true);
    EXPECT_EQ(reports, "AACC");
    EXPECT_TRUE(Authentication::successfullySignedOn());
}

TEST_F(AuthenticationTest, ARefusedGuestCreationLeavesAnEmptyAccount) {
    server.inject(Fault::refuse());
    startUp();
    EXPECT_EQ(reports, "CC");
    EXPECT_TRUE(account.emptyAuthentication());
    EXPECT_THAT(logged(), ElementsAre("Sign on as guest failed", "Creation of guest account failed"));
}

TEST_F(AuthenticationTest, ALateReplyUndoesNoSignOffAndMixesNoAccounts) {
    server.data()->addAccount({.email = "tom@example.test", .userName = "Tom"});
    server.data()->addAccount({.email = "ann@example.test", .userName = "Ann"});
    const auto signOnSlowly = [this] {
        // The delay covers one request, so Ann's sign-on below is answered at once and overtakes
        // Tom's.
        server.inject(Fault::delay(500ms), {}, 1);
        Authentication::signOn(false, "tom@example.test", "password");
        awaitReplies();
    };

    signOnSlowly();
    Authentication::signOff();
    awaitRetries();
    EXPECT_FALSE(Authentication::successfullySignedOn());
    EXPECT_EQ(reports, "");

    signOnSlowly();
    Authentication::signOn(false, "ann@example.test", "password");
    awaitRetries();
    EXPECT_EQ(account.userName, "Ann");
    // A single completion, Ann's: Tom's late reply neither reports nor changes the name.
    EXPECT_EQ(reports, "C");
}

} // namespace
} // namespace fennick::accounts
