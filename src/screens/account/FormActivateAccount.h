#pragma once

// Activates a new account with the code that the server has mailed, or has that code mailed again.
// Every way forward leads to the sign-on form. Its view data may be a FlashMessage.

#include "screens/account/AccountForm.h"

namespace fennick::screens {

class FormActivateAccount : public AccountForm {
public:
    FormActivateAccount();

protected:
    void createForm() override;
    /// Signs off, which erases the stored credentials.
    void onTopBarClick() override;

private:
    void activate();
    void sendActivationCode();

    toolkit::EmailTextInput* email_ = nullptr;
    toolkit::ActivationCodeTextInput* code_ = nullptr;
};

} // namespace fennick::screens
