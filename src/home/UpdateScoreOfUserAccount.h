#pragma once

// Offers to add the games that were finished offline to the signed-on account. It closes with true or false.

#include "toolkit/popups/MessageCallout.h"

namespace fennick::home {

class UpdateScoreOfUserAccount : public toolkit::MessageCallout {
public:
    UpdateScoreOfUserAccount();

protected:
    void resize() override;

private:
    void addAccountRow();

    std::shared_ptr<Group> accountLines_;
};

} // namespace fennick::home
