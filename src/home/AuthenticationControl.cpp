/*
 * Shows the state of the account as a registered user, a guest or a failed sign-on. update() first
 * puts the row back to its disabled state, and then one of the three show methods enables what
 * fits and sets the clicks. These lead to a form, to signOff() or to reconnect(). The row does not
 * call update() itself, so its owner has to do so once the state has changed. showsRegisteredUser_
 * is kept from one update to the next to recognise a removed account.
 */
#include "home/AuthenticationControl.h"

#include "accounts/Authentication.h"
#include "display/elements/Label.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"
#include "home/StartListeners.h"
#include "screens/account/FormLogin.h"
#include "screens/account/FormUserAccount.h"
#include "toolkit/buttons/AccountButtons.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::home {

using namespace display;
using namespace toolkit;
using accounts::Authentication;
using accounts::UserAccount;
using foundation::Settings;
using foundation::SettingsKeys;

namespace {

// In dp
constexpr double HORIZONTAL_GAP_BETWEEN_BUTTONS = 8;
constexpr double LABEL_HEIGHT = 20;
constexpr double VERTICAL_GAP = 2;

} // namespace

// Adds up the button, the gap and the label between two paddings. It has to match the column built
// in initialize(), but can be asked before a control exists.
double AuthenticationControl::controlHeight() {
    return 2 * AuthenticationBackground::grossInnerPadding() + AuthenticationButton::buttonHeight() +
           dp(VERTICAL_GAP + LABEL_HEIGHT);
}

void AuthenticationControl::initialize() {
    setHeight(controlHeight());
    add<AuthenticationBackground>();
    const auto row = addRow({.gap = dp(HORIZONTAL_GAP_BETWEEN_BUTTONS),
                             .padding = Padding::all(AuthenticationBackground::grossInnerPadding())});
    const auto column = row->addColumn({.gap = dp(VERTICAL_GAP)});
    authButton_ = column->add<AuthenticationButton>(0);
    status_ = column->add<Label>(QString(), "sTextNormal", foundation::BaseColors::paleColor());
    status_->setHeight(dp(LABEL_HEIGHT));
    // A long name must not wrap, as the height has room for one line only.
    status_->setMaxDisplayedLines(1);
    status_->setTextAlign(HorizontalAlign::CENTER);
    status_->setVerticalAlign(VerticalAlign::BOTTOM);
    accountButton_ = row->add<UserAccountButton>();
}

void AuthenticationControl::resize(double contentWidth) {
    // Leaves room for the account button and the gap: if these take 48 and 8 of 300, button and
    // label get 244.
    const double width = contentWidth - UserAccountButton::buttonSize() - dp(HORIZONTAL_GAP_BETWEEN_BUTTONS);
    authButton_->setWidth(width);
    status_->setWidth(width);
}

void AuthenticationControl::reset() {
    authButton_->setEnabled(false);
    accountButton_->reset();
    status_->setText({});
    showsRegisteredUser_ = false;
}

void AuthenticationControl::update() {
    const UserAccount& account = Authentication::userAccount();
    // The form that asked for the removal was left before the server's reply.
    const bool removed = showsRegisteredUser_ && account.emptyAuthentication();
    // Clears showsRegisteredUser_, so `removed` has to be worked out before.
    reset();
    // The row stays disabled after this, until an update() finds the guest signed on.
    if (removed)
        Authentication::signOnAsGuest({});
    else if (account.signedOn() || account.signedOnAndNotActivated())
        showRegisteredUser();
    else if (account.signedOnAsGuest())
        showGuest();
    else
        showFailure();
}

void AuthenticationControl::offer(bool signOn) {
    authButton_->setEnabled(true);
    // toggle() only flips the button, so without this test a second update in the same state would
    // turn it the wrong way.
    if (authButton_->signedOn() != signOn)
        authButton_->toggle();
    authButton_->onClick(signOn ? openScreen<screens::FormLogin>() : Task<>(this, &AuthenticationControl::signOff));
}

void AuthenticationControl::showRegisteredUser() {
    constexpr bool NEW_ACCOUNT = false;
    const UserAccount& account = Authentication::userAccount();
    // Set after the reset() in update(), which has just cleared it; the next update() reads it.
    showsRegisteredUser_ = true;
    offer(false);
    accountButton_->setEnabled(true);
    accountButton_->showOnlyTheLabel(account.userName.isEmpty() ? account.internalName() : account.userName);
    accountButton_->onClick(openScreen<screens::FormUserAccount>(NEW_ACCOUNT));
    status_->setText(account.activated ? Authentication::signedOnAs()
                                       : account.internalName() + " (" + translate("Not activated") + ')');
}

void AuthenticationControl::showGuest() {
    offer(true);
    // The account button gets no click here, since a guest has no account to edit.
    accountButton_->updateSymbolSource(true);
    status_->setText(Authentication::signedOnAs());
}

void AuthenticationControl::showFailure() {
    // A server that has answered will refuse the same credentials again, so the player may give others.
    if (!Authentication::aborted())
        offer(true);
    accountButton_->setEnabled(true);
    accountButton_->updateBackgroundColor(true);
    accountButton_->onClick(this, &AuthenticationControl::reconnect);
    status_->setText(translate("Sign on failed"));
}

void AuthenticationControl::signOff() {
    // Disables the row at once, so that it cannot be clicked again while the account changes to a
    // guest.
    reset();
    Authentication::signOff();
    Authentication::signOnAsGuest({});
}

void AuthenticationControl::reconnect() {
    // Prevents a second attempt while this one runs; a later update() enables the button again if
    // it is needed.
    accountButton_->setEnabled(false);
    // The task is read at the click, so it may be set at any time before. Success and failure run
    // the same one, because update() tells them apart by the account.
    const Authentication::Tasks tasks{.complete = taskAfterReconnect, .abort = taskAfterReconnect};
    // Without stored credentials there is nobody to sign on again, so the attempt is made as a
    // guest.
    if (Authentication::storedOnDevice())
        Authentication::signOn(false, Settings::get(SettingsKeys::EMAIL), Settings::get(SettingsKeys::PASSWORD), tasks);
    else
        Authentication::signOnAsGuest(tasks);
}

} // namespace fennick::home
