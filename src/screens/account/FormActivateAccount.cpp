#include "screens/account/FormActivateAccount.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "screens/account/FormLogin.h"

namespace fennick::screens {

using namespace toolkit;
using accounts::Authentication;

namespace {

constexpr double BUTTON_WIDTH_DP = 100;

} // namespace

FormActivateAccount::FormActivateAccount() : AccountForm(textId("Activate user account")) {}

void FormActivateAccount::createForm() {
    setEmblem(Symbols::USER_ONLINE);
    email_ = &addEmailField();
    email_->setValue(Authentication::userAccount().email);

    code_ = &addField<ActivationCodeTextInput>(column());
    code_->setName(translate("Activation code"));
    code_->hintInsert = translate("Insert activation code!");
    code_->hintInvalid =
        translate("The activation code must be at least {0} characters long!", {QString::number(code_->minLength)});

    Group& buttons = addLine();
    setMainButton(addButton(buttons, translate("Activate"), BUTTON_WIDTH_DP, "plainDark",
                            {this, &FormActivateAccount::activate}));
    addButton(buttons, translate("Send activation code again?"), BUTTON_WIDTH_DP, "flat",
              {this, &FormActivateAccount::sendActivationCode});
}

void FormActivateAccount::activate() {
    if (!validate(fields()))
        return;
    const auto activated = [this] {
        quit().pushView<FormLogin>(FlashMessage{FlashMessage::SUCCESS_MESSAGE, translate("Activation successful!")});
    };
    AccountJobs::activate(email_->value(), code_->value(), awaitOutcome(translate("Activation failed!"), activated));
}

void FormActivateAccount::sendActivationCode() {
    if (!validate({email_}))
        return;
    const auto sent = [this] { showSuccess(translate("SendActivationCodeSuccessful")); };
    AccountJobs::sendActivationCode(email_->value(), awaitOutcome(translate("SendActivationCodeFailed"), sent));
}

void FormActivateAccount::onTopBarClick() {
    Authentication::signOff();
    quit().pushView<FormLogin>();
}

} // namespace fennick::screens
