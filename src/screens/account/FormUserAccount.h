#pragma once

// Registers a new account (view data `true`) or edits the one that is signed on (`false`). When the form returns from
// under another view, the account decides instead.

#include "screens/account/AccountForm.h"

namespace fennick::toolkit {
class DateTextInput;
}

namespace fennick::screens {

class FormUserAccount : public AccountForm {
public:
    [[nodiscard]] bool createUserAccount() const { return createUserAccount_; }

protected:
    void createForm() override;
    void onTopBarClick() override { quit().popToFirstView(); }

private:
    [[nodiscard]] bool opensForRegistration() const;
    void createCredentialFields();
    void createPersonalFields();
    void setUpRegistration();
    void setUpEditing();

    [[nodiscard]] AccountJobs::Profile profile() const;
    void updateSaveButton();
    void create();
    void save();

    bool createUserAccount_ = true;
    toolkit::EmailTextInput* email_ = nullptr;
    toolkit::PasswordTextInput* password_ = nullptr;
    toolkit::PasswordTextInput* confirmation_ = nullptr;
    toolkit::UserNameTextInput* userName_ = nullptr;
    toolkit::FormTextInput* firstName_ = nullptr;
    toolkit::FormTextInput* lastName_ = nullptr;
    toolkit::DateTextInput* dateOfBirth_ = nullptr;
    display::Button* saveButton_ = nullptr;
};

} // namespace fennick::screens
