/*
 * Drives the forms for signing on, registering, editing, activating and removing an account by
 * taps, typing and the wheel, against a test server that can refuse, delay or drop requests. The
 * helpers of the fixture build on each other: fill() and click() go through reach(), which scrolls
 * before it taps, and submit() adds the waiting for the reply. Results are read from three places:
 * the texts on the screen, the account in memory, and the e-mail and password in the settings.
 * Tests that look at a request under way use click() and wait for themselves.
 */
#include "display/controls/Scroller.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"
#include "screens/account/FormActivateAccount.h"
#include "screens/account/FormLogin.h"
#include "screens/account/FormRemoveAccount.h"
#include "screens/account/FormUserAccount.h"
#include "support/AppFixture.h"
#include "support/gui/Typing.h"

namespace fennick::screens {
namespace {

using namespace display;
using namespace toolkit;
using accounts::Authentication;
using foundation::Settings;
using foundation::SettingsKeys;
using test_server::Fault;
using testing::ElementsAre;

const QString EMAIL = "tom@example.test";
const QString PASSWORD = "password";
const QString NO_CONNECTION = "Unable to connect to the server!";

class AccountFormsTest : public test::AppFixture {
protected:
    // A narrow upright window, in which a form may be longer than the view; rotate() makes it low
    // and wide.
    AccountFormsTest() { resize(360, 780); }

    static accounts::UserAccount& account() { return Authentication::userAccount(); }
    // The sign-on data as the settings hold them, apart from the account in memory that account()
    // returns.
    static QStringList stored() { return {Settings::get(SettingsKeys::EMAIL), Settings::get(SettingsKeys::PASSWORD)}; }

    test_server::Account& addTom(bool activated = true) {
        return server.data()->addAccount({.email = EMAIL, .userName = "Tommy", .activated = activated});
    }
    void signOnAsTom() {
        signOnAs({.email = EMAIL, .userName = "Tommy"});
        account().exportAuthentication();
    }

    /// Turns the wheel until the element is in view, and taps it.
    void reach(const Element& element) {
        const QRectF view = active<AccountForm>()->scroller().stageBounds();
        // An element above the view needs a turn of 1, one below it a turn of -1. The limit of 50
        // steps ends the loop for an element that cannot be scrolled into view; the tap follows in
        // either case.
        for (int step = 0; step < 50 && !view.contains(centerOf(element)); ++step)
            wheel(view.center(), centerOf(element).y() < view.top() ? 1 : -1);
        tap(element);
    }
    Button& button(const QString& label) {
        const auto buttons = findAll<Button>();
        // Compares whole labels and takes the first match. The result is an iterator to a pointer,
        // hence the double dereference below. A missing button throws, which ends the test with
        // the label in the message.
        const auto match = std::ranges::find(buttons, label, &Button::label);
        return match != buttons.end() ? **match : throw std::runtime_error("No button " + label.toStdString());
    }
    void click(const QString& label) { reach(button(label)); }
    // Waits until the request is answered and the screen is at rest, so that the outcome can be
    // checked on the next line.
    void submit(const QString& label) {
        click(label);
        awaitReplies();
        settle();
    }

    /// Taps a field, and overwrites it and those behind it, going on by the Enter key.
    void fill(const QStringList& values, int firstField = 0) {
        // An empty list of values just puts the focus into the field and leaves its text, which
        // some tests use to type into it afterwards.
        reach(*findAll<FormField>().at(firstField));
        test::overwriteFields(*this, values);
    }
    void fillRegistration() { fill({EMAIL, PASSWORD, PASSWORD, "Tommy"}); }

    // The texts of the input fields in the order of the form, which is also the order by which
    // fill() counts, from 0.
    QStringList values() {
        QStringList shown;
        for (const auto& input : findAll<TextInput>())
            shown << input->text();
        return shown;
    }
    QString status() { return active<AccountForm>()->flash().label().text(); }
    // The home screen is the one view left on the navigator's stack.
    bool atHome() { return navigator().length() == 1; }

    /// Starts a request and leaves its form by the back key. Its outcome must not disturb the screen that follows.
    void abandon(const QString& label) {
        click(label);
        // Without a request under way, the back key would prove nothing about a late reply.
        ASSERT_TRUE(active<AccountForm>()->busy());
        pressBack();
        ASSERT_TRUE(atHome());

        // The next screen gets what a late reply could spoil: its place on top, its busy
        // indicator, and its tasks for completion and abortion. The abandoned form may neither pop
        // it, nor hide the indicator, nor run these tasks.
        const auto next = open<FormRemoveAccount>();
        next->showBusyIndicator();
        // As the home screen does on each return.
        const Task<> foreign{next, [] { ADD_FAILURE() << "Another screen's task has run"; }};
        Authentication::setTaskComplete(foreign);
        Authentication::setTaskAbort(foreign);
        // Lets the abandoned request come to its end before the checks; callers rely on this when
        // they read its effects.
        awaitRetries();
        EXPECT_EQ(navigator().activeView(), next.get());
        EXPECT_TRUE(showsText("Please wait..."));
        pressBack();
    }
};

TEST_F(AccountFormsTest, InvalidInputShowsItsHintsAndSendsNothing) {
    open<FormLogin>();
    submit("Sign on");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"Insert e-mail!", "Insert password!"}));

    open<FormActivateAccount>();
    // Five digits, one fewer than the code needs.
    fill({EMAIL, "12345"});
    submit("Activate");
    EXPECT_TRUE(showsText("The activation code must be at least 6 characters long!"));

    open<FormUserAccount>(true);
    // The address lacks a dot after the "@", and the password is one character short of 8. The
    // e-mail hint is expected before anything is submitted.
    fill({"tom@example", "1234567"});
    EXPECT_TRUE(showsText("The e-mail is not correct!"));
    // Goes on from the confirmation: "other" differs from the password, "Tom" is one character
    // short of 4, the first and last name may stay empty, and day 7 and month 3 without a year
    // make no date.
    fill({"other", "Tom", "", "", "7", "3"}, 2);
    submit("Create account");
    EXPECT_THAT(texts(), testing::IsSupersetOf({"The password must be at least 8 characters long!",
                                                "The passwords do not match!",
                                                "The user name must be at least 4 characters long!", "Invalid date!"}));
    // Counts for the three forms together, since the server has recorded requests from the start
    // of the test.
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(AccountFormsTest, LeavingThePasswordChecksTheConfirmation) {
    open<FormUserAccount>(true);
    fill({PASSWORD}, 1);
    fill({PASSWORD}, 2);
    // Password and confirmation agree up to here. The password field is entered again without
    // overwriting it, so the "!" makes the two differ, and leaving the field by the back key has
    // to compare them again.
    fill({}, 1);
    type("!");
    pressBack();
    EXPECT_TRUE(showsText("The passwords do not match!"));
}

TEST_F(AccountFormsTest, InAWindowEachClickTypesIntoTheFieldThatWasUnderThePointer) {
    const QStringList typed{EMAIL, PASSWORD, PASSWORD, "Tommy", "Tom", "Thumb", "07", "03", "1990"};
    for (const QSize window : {QSize(1280, 800), QSize(360, 780)}) {
        resize(window.width(), window.height());
        open<FormUserAccount>(true);
        const QRectF view = active<AccountForm>()->scroller().stageBounds();
        // The positions are taken before the first tap and not refreshed. If the form scrolled
        // when a field got the focus, a later tap would hit another field, and its text would turn
        // up in the wrong place.
        std::vector<QPointF> aims;
        for (const auto& input : findAll<TextInput>()) {
            ASSERT_TRUE(view.contains(input->stageBounds())) << window.width();
            aims.push_back(centerOf(*input));
        }
        // Nine fields are expected; the check also keeps the indexing of typed within its bounds.
        ASSERT_EQ(aims.size(), typed.size());
        for (std::size_t index = 0; index < aims.size(); ++index) {
            tap(aims[index]);
            type(typed[index]);
        }
        // The first back key ends the typing and leaves the form open, so its values can be read;
        // the second one leaves the form.
        pressBack();
        EXPECT_EQ(values(), typed) << window.width();
        pressBack();
    }
}

TEST_F(AccountFormsTest, TheMainButtonComesUpAfterTheLastFieldAndTakesTheFocusFromTheKeyboard) {
    for (const auto* system : {"Android 14", "Linux"}) {
        device.osName = system;
        const auto form = open<FormLogin>();
        // Taken before the typing, for comparison with the place of the button after the last
        // field.
        const QRectF atRest = button("Sign on").stageBounds();
        fill({EMAIL, PASSWORD});
        // A keyboard on the screen would cover it; in a window, where it is seen already, it stays.
        if (device.osName == "Linux")
            EXPECT_EQ(button("Sign on").stageBounds(), atRest);
        else
            EXPECT_NEAR(button("Sign on").stageBounds().top(), form->scroller().stageBounds().top() + 8, 1);

        // The form stays, and the focus moves to the button. The scroll position must then lie
        // within the range again, as the form had to scroll up to bring the button to the top.
        pressBack();
        EXPECT_TRUE(button("Sign on").hasFocus()) << system;
        EXPECT_LE(form->scroller().verticalScrollPosition(), form->scroller().maxScrollPosition().y());
        pressBack();
        EXPECT_TRUE(atHome());
    }
}

TEST_F(AccountFormsTest, AFieldThatStopsTheSendingIsBroughtIntoView) {
    // In the low window the message about the date can lie outside the view when the button is
    // pressed.
    rotate();
    const auto form = open<FormUserAccount>(true);
    // The date has a day but neither month nor year, and the other values are valid, so the date
    // alone stops the sending.
    fill({EMAIL, PASSWORD, PASSWORD, "Tommy", "", "", "7"});
    click("Create account");
    EXPECT_TRUE(form->scroller().stageBounds().contains(centerOf(*findText("Invalid date!"))));
}

TEST_F(AccountFormsTest, EachFailureIsToldAndTheFormCanTryAgain) {
    // The order of the entries matters. "Activate" and "Sign on" open no form of their own but go
    // on in the one that the entry before them has opened.
    const struct {
        std::function<void()> prepare;
        QString label;
        QString refusal;
    } requests[] = {
        {[&] { open<FormRemoveAccount>(); }, "Remove account", "User account could not be removed!"},
        {[&] { open<FormUserAccount>(false), fill({"Thomas"}, 3); }, "Save", "User account could not be updated!"},
        {[&] { open<FormUserAccount>(true), fillRegistration(); }, "Create account",
         "User account could not be created!"},
        {[&] { open<FormActivateAccount>(); }, "Send activation code again?", translate("SendActivationCodeFailed")},
        {[&] { fill({"123456"}, 1); }, "Activate", "Activation failed!"},
        {[&] { open<FormLogin>(); }, "Forgot password?", "Failed to send new password!"},
        {[&] { fill({"other@example.test"}); }, "Sign on", "Invalid e-mail or password!"},
    };
    // Gives stored() the values that must survive each of the failures below.
    signOnAsTom();
    for (const auto& [prepare, label, refusal] : requests) {
        SCOPED_TRACE(label.toStdString());
        prepare();
        // Each button is clicked twice on the same form, first for a refusal and then for a lost
        // connection. The second click works only if the form has become usable again after the
        // first failure.
        for (const auto& [fault, text] : {std::pair{Fault::refuse(), refusal}, {Fault::unavailable(), NO_CONNECTION}}) {
            // Removes the fault of the round before, so that the new one alone decides the
            // outcome.
            server.clearFaults();
            server.inject(fault);
            click(label);
            awaitRetries();
            settle();
            EXPECT_TRUE(showsText(text));
            EXPECT_THAT(stored(), ElementsAre(EMAIL, PASSWORD));
        }
    }
}

TEST_F(AccountFormsTest, ANewPasswordNeedsOnlyTheAddress) {
    addTom();
    open<FormLogin>();
    // "short" is below the minimum length, yet it must neither stop the request nor bring up a
    // hint.
    fill({EMAIL, "short"});
    submit("Forgot password?");
    EXPECT_EQ(status(), "New password has been sent! Please check your e-mail.");
    EXPECT_EQ(find<PasswordTextInput>()->labelForHints().text(), "");
    EXPECT_EQ(server.data()->mails.back().to, EMAIL);
}

TEST_F(AccountFormsTest, AnInactiveAccountLeadsToTheActivationWhoseBackArrowSignsOff) {
    addTom(false);
    // The form takes its first values from the settings, so the test signs on without typing.
    Settings::set(SettingsKeys::EMAIL, EMAIL);
    Settings::set(SettingsKeys::PASSWORD, PASSWORD);
    open<FormLogin>();
    EXPECT_FALSE(showsText(PASSWORD));
    submit("Sign on");
    EXPECT_EQ(status(), "The account is not activated!");
    // These are the fields of the activation form: the address is carried over, and the code is
    // empty.
    EXPECT_THAT(values(), ElementsAre(EMAIL, ""));

    tapBackArrow();
    EXPECT_TRUE(active<FormLogin>());
    // Signing off empties both the fields of the sign-on form and the stored data; otherwise the
    // inactive account would be offered again.
    EXPECT_THAT(values(), ElementsAre("", ""));
    EXPECT_THAT(stored(), ElementsAre("", ""));
}

TEST_F(AccountFormsTest, TheSignOnFormWaitsDisabledForTheGuestAndLeavesEvenWithoutOne) {
    server.inject(Fault::unavailable());
    open<FormLogin>();
    // The arrow starts the guest's sign-on, which meets the unavailable server. Until that has
    // failed the form stays, and the tap on "Create account" has no effect.
    tapBackArrow();
    click("Create account");
    EXPECT_TRUE(active<FormLogin>());
    awaitRetries();
    EXPECT_TRUE(atHome());
    // A tap that got through to the disabled form could have led to a second request.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(AccountFormsTest, SaveIsOfferedOnlyForADifference) {
    signOnAsTom();
    open<FormUserAccount>(false);
    EXPECT_THAT(values(), ElementsAre(EMAIL, PASSWORD, PASSWORD, "Tommy", "", "", "", "", ""));
    // The confirmation alone does not count as a difference. It stays wrong during the loop below,
    // so the button there depends on the other field.
    fill({"not the same"}, 2);
    EXPECT_FALSE(button("Save").enabled());
    for (const int field : {0, 1, 3, 4, 5, 6}) {
        SCOPED_TRACE(field);
        fill({}, field);
        // One more character makes a difference, and deleting it takes the difference back. The
        // button thus follows a comparison with the account and not the mere fact that something
        // was typed.
        type("1");
        EXPECT_TRUE(button("Save").enabled());
        pressKey(Qt::Key_Backspace);
        EXPECT_FALSE(button("Save").enabled());
    }
}

TEST_F(AccountFormsTest, AFailedUpdateRestoresTheAccountAndKeepsWhatWasTyped) {
    signOnAsTom();
    // A copy of the account's data to compare with after each failure.
    const auto before = AccountJobs::Profile::current();
    open<FormUserAccount>(false);
    fill({"Thomas", "Tom", "Smith", "1", "2", "1990"}, 3);
    // The third fault is an answer that arrives but has nothing between its first and last line;
    // it has to count as a failure too.
    for (const Fault& fault : {Fault::refuse(), Fault::unavailable(), Fault::answer("BEGIN\nEND")}) {
        server.inject(fault);
        // The fields are not filled again between the rounds, so each click depends on the typed
        // values still being there.
        click("Save");
        awaitRetries();
        settle();
        EXPECT_EQ(AccountJobs::Profile::current(), before);
        EXPECT_EQ(account().changedPassword, "");
        EXPECT_TRUE(account().modified.isValid());
        server.clearFaults();
    }
    // Sends the values typed at the very beginning. After the success the account equals the form,
    // so "Save" is disabled again.
    submit("Save");
    EXPECT_EQ(account().userName, "Thomas");
    EXPECT_FALSE(button("Save").enabled());
    EXPECT_EQ(server.data()->findAccount(EMAIL)->lastName, "Smith");
}

TEST_F(AccountFormsTest, AWaitEndsWhenTheAccountChangesUnderItAndLeavesTheNewOneAlone) {
    signOnAsTom();
    open<FormUserAccount>(false);
    fill({"Thomas"}, 3);
    // The delay leaves time to change the account while the form is still waiting for its reply.
    server.inject(Fault::delay(2s));
    click("Save");
    ASSERT_TRUE(active<AccountForm>()->busy());
    // Another account takes the place of the one that was sent. The late reply belongs to the old
    // one, so the form ends its wait with a failure and must not write "Thomas" over "Ann".
    account().reset();
    account().userName = "Ann";
    awaitRetries();
    settle();
    EXPECT_FALSE(active<AccountForm>()->busy());
    EXPECT_EQ(status(), "User account could not be updated!");
    EXPECT_EQ(account().userName, "Ann");

    open<FormRemoveAccount>();
    click("Remove account");
    // The same for a removal: the new address must not be wiped by the reply for the old one.
    account().setAuthentication("ann@example.test", PASSWORD);
    awaitRetries();
    settle();
    EXPECT_FALSE(active<AccountForm>()->busy());
    EXPECT_EQ(status(), "User account could not be removed!");
    EXPECT_EQ(account().email, "ann@example.test");
}

TEST_F(AccountFormsTest, AGuestStaysSignedOnUnlessTheRegistrationSucceeds) {
    // The id shows later that the guest is still the same one, and not a new guest signed on after
    // the failure.
    const auto guestId = signOnAsGuest().id;
    open<FormUserAccount>(true);
    fillRegistration();
    for (const Fault& fault : {Fault::refuse(), Fault::unavailable()}) {
        server.inject(fault);
        click("Create account");
        awaitRetries();
        settle();
        EXPECT_TRUE(account().signedOnAsGuest());
        EXPECT_EQ(account().id, guestId);
        // The name typed into the form must not reach the guest's account while the server has not
        // accepted it.
        EXPECT_NE(account().userName, "Tommy");
        server.clearFaults();
    }
    submit("Create account");
    EXPECT_TRUE(account().signedOnAndNotActivated());
    pressBack();
    EXPECT_TRUE(showsText("Registration"));
}

TEST_F(AccountFormsTest, LeavingTheRemovalReturnsToTheEditing) {
    signOnAsTom();
    open<FormUserAccount>(false);
    click("Remove account");
    tapBackArrow();
    EXPECT_TRUE(showsText("Edit user account"));
    // Leaving the removal form is no failure, so the editing form shows no message.
    EXPECT_EQ(status(), "");
}

TEST_F(AccountFormsTest, EachRequestFinishesItsWorkAfterTheBackKey) {
    // One account goes through its whole life here, and each step needs the result of the one
    // before: registered, activated, given a new password by mail, signed on, changed and removed.
    open<FormUserAccount>(true);
    fillRegistration();
    abandon("Create account");
    EXPECT_TRUE(account().signedOnAndNotActivated());

    open<FormActivateAccount>();
    abandon("Send activation code again?");
    open<FormActivateAccount>();
    // Read after the second mail was asked for, so it is the latest code.
    const QString code = server.data()->mails.back().secret;
    fill({code}, 1);
    abandon("Activate");

    open<FormLogin>();
    fill({EMAIL});
    abandon("Forgot password?");
    // The mailed password replaces the one from the registration; the sign-on below works with
    // this one.
    const QString mailed = server.data()->mails.back().secret;
    open<FormLogin>();
    fill({EMAIL, mailed});
    abandon("Sign on");
    EXPECT_THAT(stored(), ElementsAre(EMAIL, mailed));

    open<FormUserAccount>(false);
    // Fills the password and its confirmation, fields 1 and 2, with the same text.
    fill({"another one", "another one"}, 1);
    abandon("Save");
    EXPECT_THAT(stored(), ElementsAre(EMAIL, "another one"));

    open<FormRemoveAccount>();
    abandon("Remove account");
    EXPECT_THAT(stored(), ElementsAre("", ""));

    // The last case fails instead: the form has been left, and the guest must still be signed on
    // when the request has run out.
    signOnAsGuest();
    server.inject(Fault::unavailable());
    open<FormUserAccount>(true);
    fillRegistration();
    abandon("Create account");
    EXPECT_TRUE(account().signedOnAsGuest());
}

} // namespace
} // namespace fennick::screens
