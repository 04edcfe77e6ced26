#pragma once

// Signs on to a registered account, has a new password mailed, or leads on to the registration.
// Its view data may be a FlashMessage.

#include "screens/account/AccountForm.h"

namespace fennick::screens {

class FormLogin : public AccountForm {
public:
    FormLogin();

protected:
    void createForm() override;
    /// Returns to the first view, as a guest if nobody is signed on and no credentials are stored.
    void onTopBarClick() override;

private:
    void signOn();
    void onCredentialsAccepted();
    void sendNewPassword();

    toolkit::EmailTextInput* email_ = nullptr;
    toolkit::PasswordTextInput* password_ = nullptr;
};

} // namespace fennick::screens
