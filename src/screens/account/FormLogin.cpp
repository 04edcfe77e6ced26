#include "screens/account/FormLogin.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"
#include "screens/account/FormActivateAccount.h"
#include "screens/account/FormUserAccount.h"
#include "toolkit/forms/FormUtils.h"

namespace fennick::screens {

using namespace toolkit;
using accounts::Authentication;
using foundation::Settings;
using foundation::SettingsKeys;

namespace {

constexpr double BUTTON_WIDTH_DP = 160;

} // namespace

FormLogin::FormLogin() : AccountForm(textId("Login")) {}

void FormLogin::createForm() {
    setEmblem(Symbols::USER);
    email_ = &addEmailField();
    password_ = &addPasswordField(column());
    if (Authentication::storedOnDevice()) {
        email_->setValue(Settings::get(SettingsKeys::EMAIL));
        password_->setValue(Settings::get(SettingsKeys::PASSWORD));
    }

    Group& buttons = addLine();
    setMainButton(addButton(buttons, translate("Sign on"), BUTTON_WIDTH_DP, "plainDark", {this, &FormLogin::signOn}));
    addButton(buttons, translate("Forgot password?"), BUTTON_WIDTH_DP, "flat", {this, &FormLogin::sendNewPassword});
    addAlternative(translate("Not yet registered?"), translate("Create account"),
                   {this, [this] { quit().pushView<FormUserAccount>(true); }});
}

void FormLogin::signOn() {
    if (!validate(fields()))
        return;
    AccountJobs::signOn(email_->value(), password_->value(),
                        awaitOutcome(translate("Invalid e-mail or password!"), [this] { onCredentialsAccepted(); }));
}

void FormLogin::onCredentialsAccepted() {
    if (Authentication::userAccount().id > 0)
        quit().popToFirstView();
    else
        quit().pushView<FormActivateAccount>(
            FlashMessage{FlashMessage::ERROR_MESSAGE, translate("The account is not activated!")});
}

void FormLogin::sendNewPassword() {
    const bool valid = validate({email_});
    password_->labelForHints().setText({});
    if (!valid)
        return;
    const auto sent = [this] { showSuccess(translate("New password has been sent! Please check your e-mail.")); };
    AccountJobs::sendNewPassword(email_->value(), awaitOutcome(translate("Failed to send new password!"), sent));
}

void FormLogin::onTopBarClick() {
    display::ViewNavigator& views = quit();
    // Stored credentials that the server has refused stay, and are not traded for the guest's.
    if (Authentication::successfullySignedOn() || Authentication::storedOnDevice()) {
        views.popToFirstView();
        return;
    }
    FormUtils::hideSoftKeyboard(stage());
    content().setEnabled(false);
    AccountJobs::signOnAsGuest({visit(), [&views] { views.popToFirstView(); }});
}

} // namespace fennick::screens
