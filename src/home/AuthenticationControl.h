#pragma once

// The top row of the start menu. It tells under which account the app is signed on, and offers what fits that state:
// to sign on, to sign off and edit the account, or to reconnect, and to sign on anew after a refusal. It is disabled
// and empty until its first update().

#include "display/elements/Group.h"

namespace fennick::display {
class Label;
}
namespace fennick::toolkit {
class AuthenticationButton;
class UserAccountButton;
} // namespace fennick::toolkit

namespace fennick::home {

class AuthenticationControl : public display::Group {
public:
    static double controlHeight();

    /// Takes the width of the rows within the panel.
    void resize(double contentWidth);
    void update();

    [[nodiscard]] toolkit::AuthenticationButton& authButton() const { return *authButton_; }
    [[nodiscard]] toolkit::UserAccountButton& accountButton() const { return *accountButton_; }

    /// Runs however the attempt ends.
    Task<> taskAfterReconnect;

protected:
    void initialize() override;

private:
    void reset();
    void offer(bool signOn);
    void showRegisteredUser();
    void showGuest();
    void showFailure();
    void signOff();
    void reconnect();

    std::shared_ptr<toolkit::AuthenticationButton> authButton_;
    std::shared_ptr<toolkit::UserAccountButton> accountButton_;
    std::shared_ptr<display::Label> status_;
    bool showsRegisteredUser_ = false;
};

} // namespace fennick::home
