/*
 * Stores the state in the local account first, since the request is given none of its own, then
 * starts that request with the caller's tasks attached.
 */
#include "online/UserState.h"

#include "accounts/Authentication.h"
#include "accounts/routes/AccountRequests.h"

namespace fennick::online {

std::shared_ptr<server::RequestBase> updateUserState(accounts::UserState state, Task<> complete, Task<> abort) {
    accounts::Authentication::userAccount().state = state;
    const auto request = make<accounts::UserStateUpdateRequest>();
    request->taskComplete = std::move(complete);
    request->taskAbort = std::move(abort);
    request->start();
    return request;
}

} // namespace fennick::online
