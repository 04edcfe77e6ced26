#include "screens/account/FormUserAccount.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "screens/account/FormActivateAccount.h"
#include "screens/account/FormLogin.h"
#include "screens/account/FormRemoveAccount.h"
#include "toolkit/forms/DateTextInput.h"

namespace fennick::screens {

using namespace toolkit;
using AccountJobs::Profile;
using accounts::UserAccount;

namespace {

// In dp
constexpr double BUTTON_WIDTH = 180;
constexpr double SAVE_BUTTON_WIDTH = 120;

} // namespace

void FormUserAccount::createForm() {
    createUserAccount_ = opensForRegistration();
    createCredentialFields();
    createPersonalFields();
    if (createUserAccount_)
        setUpRegistration();
    else
        setUpEditing();
}

bool FormUserAccount::opensForRegistration() const {
    if (arrival() == display::Arrival::PUSHED)
        return dataOr(false);
    return returnedObjectAs<FlashMessage>() || !accounts::Authentication::userAccount().signedOn();
}

void FormUserAccount::createCredentialFields() {
    email_ = &addEmailField();

    Group& passwords = addLine();
    password_ = &addPasswordField(passwords);
    const auto validateBoth = [this](display::TextInput& input) {
        password_->defaultFocusOut(input);
        confirmation_->validate();
    };
    password_->customFocusOutHandler = {this, validateBoth};

    confirmation_ = &addField<PasswordTextInput>(passwords);
    confirmation_->setName(translate("Confirm"));
    confirmation_->hintInsert = translate("Confirm password!");
    confirmation_->hintInvalid = translate("The passwords do not match!");
    confirmation_->validator = [this] {
        return confirmation_->hintUnless(confirmation_->value() == password_->value());
    };
}

void FormUserAccount::createPersonalFields() {
    userName_ = &addField<UserNameTextInput>(column());
    userName_->setName(translate("User name"));
    userName_->minLength = UserAccount::MIN_USER_NAME_LENGTH;
    userName_->hintInsert = translate("Insert user name!");
    userName_->hintInvalid =
        translate("The user name must be at least {0} characters long!", {QString::number(userName_->minLength)});

    Group& names = addLine();
    firstName_ = &addField<FormTextInput>(names);
    firstName_->setName(translate("First name"));
    lastName_ = &addField<FormTextInput>(names);
    lastName_->setName(translate("Last name"));

    dateOfBirth_ = &addField<DateTextInput>(column());
    dateOfBirth_->label().setText(translate("Date of birth"));
    dateOfBirth_->setPrompt(translate("DatePrompt"));
    dateOfBirth_->hintInvalid = translate("Invalid date!");
    dateOfBirth_->minYear = UserAccount::MIN_YEAR;
}

void FormUserAccount::setUpRegistration() {
    viewContainer().setTitle(textId("Registration"));
    setMainButton(
        addButton(column(), translate("Create account"), BUTTON_WIDTH, "plainDark", {this, &FormUserAccount::create}));
    addAlternative(translate("Already registered?"), translate("Sign on"),
                   {this, [this] { quit().pushView<FormLogin>(); }});
}

void FormUserAccount::setUpEditing() {
    viewContainer().setTitle(textId("Edit user account"));
    Group& buttons = addLine();
    saveButton_ =
        &addButton(buttons, translate("Save"), SAVE_BUTTON_WIDTH, "plainDark", {this, &FormUserAccount::save});
    saveButton_->setEnabled(false);
    setMainButton(*saveButton_);
    addButton(buttons, translate("Remove account"), BUTTON_WIDTH, "plainWarn",
              {this, [this] { quit().pushView<FormRemoveAccount>(); }});

    const Profile current = Profile::current();
    email_->setValue(current.email);
    password_->setValue(current.password);
    confirmation_->setValue(current.password);
    userName_->setValue(current.userName);
    firstName_->setValue(current.firstName);
    lastName_->setValue(current.lastName);
    dateOfBirth_->setValue(current.dateOfBirth);
    for (FormField* field : fields())
        field->customChangeHandler = {this, &FormUserAccount::updateSaveButton};
}

Profile FormUserAccount::profile() const {
    return {.email = email_->value(),
            .password = password_->value(),
            .userName = userName_->value(),
            .firstName = firstName_->value(),
            .lastName = lastName_->value(),
            .dateOfBirth = dateOfBirth_->value()};
}

void FormUserAccount::updateSaveButton() {
    saveButton_->setEnabled(profile() != Profile::current());
}

void FormUserAccount::create() {
    if (!validate(fields()))
        return;
    const auto created = [this] {
        quit().pushView<FormActivateAccount>(FlashMessage{
            FlashMessage::SUCCESS_MESSAGE,
            translate("New user account has been created! Please check your e-mail to activate your user account.")});
    };
    AccountJobs::create(profile(), awaitOutcome(translate("User account could not be created!"), created));
}

void FormUserAccount::save() {
    if (!validate(fields()))
        return;
    const auto updated = [this] {
        showSuccess(translate("User account has been updated!"));
        updateSaveButton();
    };
    AccountJobs::update(profile(), awaitOutcome(translate("User account could not be updated!"), updated));
}

} // namespace fennick::screens
