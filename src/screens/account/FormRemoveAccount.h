#pragma once

// Asks before the account that is signed on is removed from the server. After a removal it returns a FlashMessage.

#include "screens/account/AccountForm.h"

namespace fennick::screens {

class FormRemoveAccount : public AccountForm {
public:
    FormRemoveAccount();

protected:
    void createForm() override;
    void onTopBarClick() override { quit().popView(); }
    std::any createReturnObject() override { return returnObject_; }

private:
    void addAccountCard();
    void remove();

    std::any returnObject_;
};

} // namespace fennick::screens
