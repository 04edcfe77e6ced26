/*
 * Disables the OK button at construction and enables it when the update to the inactive state
 * completes or aborts, so a failed update does not keep it disabled.
 */
#include "online/GameServerError.h"

#include "display/controls/Button.h"
#include "online/UserState.h"

namespace fennick::online {

GameServerError::GameServerError(const QString& message) : Warning(message) {
    buttonOk().setEnabled(false);
}

void GameServerError::onCreationComplete() {
    Warning::onCreationComplete();
    const Task<> enableButton{this, [this] { buttonOk().setEnabled(true); }};
    updateUserState(accounts::UserState::INACTIVE, enableButton, enableButton);
}

} // namespace fennick::online
