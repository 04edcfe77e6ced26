// The toolkit's tables and form inputs, and the account forms.

#include "accounts/Authentication.h"
#include "app-state/AppState.h"
#include "foundation/localization/Localization.h"
#include "gallery/Scene.h"
#include "screens/account/FormActivateAccount.h"
#include "screens/account/FormLogin.h"
#include "screens/account/FormRemoveAccount.h"
#include "screens/account/FormUserAccount.h"
#include "toolkit/forms/ChatTextInputArea.h"
#include "toolkit/tables/Paginator.h"
#include "toolkit/tables/Table.h"
#include "toolkit/tables/ValueRows.h"

namespace fennick::gallery {
namespace {

using namespace display;
using namespace screens;
using namespace toolkit;
using foundation::BaseColors;

// Shows a small table with a pager, the status and chat lines, and the account forms. The table
// fills itself when it is initialized, so its scene merely adds it to a page. The account scenes
// load the app state before they open a form through the tools. Those that need an existing user
// write a sample one into the shared account in between, while login and registration open without
// it.
class SampleTable : public Table {
    void initialize() override {
        setFullWidth();
        tableBody().setGap(1);
        // Makes the two by two cells that the calls below address by index, so it has to come
        // before them.
        create(2, 2);
        headerAt<Label>(0)->setText("Player");
        headerAt<Label>(1)->setText("Points");
        setTextAlignOfHeaderAt(1, HorizontalAlign::RIGHT);
        // Rows count from zero but players from one: row 0 reads "Player 1" with 250 points, row 1
        // "Player 2" with 210.
        for (int row = 0; row < numRows(); ++row) {
            updateCellAt(row, 0, "Player " + QString::number(row + 1));
            updateCellAt(row, 1, QString::number(250 - 40 * row));
            setTextAlignOfCellAt(row, 1, HorizontalAlign::RIGHT);
        }
        setRowColorAt(1, BaseColors::lightColor(), 0.1);
        // The numbers describe a longer list than the table holds: 37 results at two per page make
        // 19 pages, the last with a single entry. The two visible results match the two rows
        // above.
        const auto paginator = tableFooter().add<Paginator>(
            server::Paging{.resultsPerPage = 2, .firstResult = 1, .totalResults = 37, .visibleResults = 2});
        // The paginator creates the entry info but does not place it, so it is added to the footer
        // here.
        tableFooter().addElement(paginator->createEntryInfo());
    }
};

const Scene tables("paged-table", [](Studio& studio) {
    tools::loadAppState(studio);
    const auto page = studio.addPage();
    page->add<SampleTable>();
    const auto value = page->add<IdentifierAndValue>();
    value->setIdentifier("Total points");
    value->setValue("1,250");
    const auto message = page->add<BorderedMessage>();
    message->setFullWidth();
    message->label().setText("Player 1 has won");
    message->label().setStyleName("mTextNormal");
});

const Scene statusAndChat("status-lines-and-chat-entry", [](Studio& studio) {
    const auto page = studio.addPage();
    for (const auto type : {FlashMessage::STANDARD_MESSAGE, FlashMessage::SUCCESS_MESSAGE, FlashMessage::ERROR_MESSAGE})
        page->add<PictorialFlash>()->show({type, "A message on the status line"});
    for (const char* text : {"Waiting for a tap", "Well played!"}) {
        const auto entry = page->add<ChatTextInputArea>();
        entry->setFullWidth();
        // Typed text goes to whatever has the focus, so each entry is focused and settled before
        // its text is typed. The second entry takes the focus over from the first.
        entry->setFocus();
        studio.settle();
        studio.type(text);
    }
});

void signOnSampleUser() {
    // A reference to the account that Authentication holds, not a copy, so forms opened afterwards
    // find these values. The scenes call this after loading the app state and before opening the
    // form.
    accounts::UserAccount& account = accounts::Authentication::userAccount();
    account.setAuthentication("robin@example.test", "open sesame");
    account.id = 1;
    account.activated = true;
    account.userName = "Robin";
    account.firstName = "Robin";
    // startOfDay turns the date into a date with a time, here the first moment of 7 March 1980.
    account.dateOfBirth = QDate(1980, 3, 7).startOfDay();
}

const Scene login("account-login", [](Studio& studio) {
    tools::loadAppState(studio);
    tools::openScreen<FormLogin>(studio);
    studio.shoot("account-login");

    // Finds the field by its translated label, so the scene works in whichever language is active.
    // Only the password is typed; the scene enters no e-mail address.
    studio.tapText(translate("Password"));
    studio.type("sesame");
    studio.tap(studio.find<PasswordVisibilityToggle>());
    studio.shoot("account-login-typing");

    studio.pressBack();
    studio.tapText(translate("Sign on"));
    // Gives the sign-on attempt time to end and its message time to appear before the last
    // picture.
    studio.wait(2s);
    studio.shoot("account-login-invalid");
});

const Scene activation("account-activation", [](Studio& studio) {
    tools::loadAppState(studio);
    signOnSampleUser();
    const QString created =
        translate("New user account has been created! Please check your e-mail to activate your user account.");
    // The form receives the message at construction and so opens with the success line already
    // set.
    tools::openScreen<FormActivateAccount>(studio, FlashMessage{FlashMessage::SUCCESS_MESSAGE, created});
});

const Scene registration("account-registration", [](Studio& studio) {
    tools::loadAppState(studio);
    // The flag tells the form's two uses apart: true here for a new account, false in the editing
    // scene, which signs on the sample user first.
    tools::openScreen<FormUserAccount>(studio, true);
});

const Scene editing("account-editing", [](Studio& studio) {
    tools::loadAppState(studio);
    signOnSampleUser();
    tools::openScreen<FormUserAccount>(studio, false);
});

const Scene removal("account-removal", [](Studio& studio) {
    tools::loadAppState(studio);
    signOnSampleUser();
    tools::openScreen<FormRemoveAccount>(studio);
});

} // namespace
} // namespace fennick::gallery
