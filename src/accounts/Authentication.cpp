/*
 * Signs the user on, as a registered user or as a guest, and keeps the current account, the abort
 * flag and the default callbacks in one process-wide state. A sign-on puts the credentials into
 * the account, wraps the callbacks in `announcing` and starts a request; a guest who is refused
 * goes on to a second request that creates the account. Success is read from the account once the
 * reply is in. At the end pending scores are settled if somebody is signed on, then the caller's
 * callback runs, then ACCOUNT_SETTLED goes out.
 */
#include "accounts/Authentication.h"

#include "accounts/EmailAddress.h"
#include "accounts/PendingOfflineScore.h"
#include "accounts/PendingOnlineScore.h"
#include "accounts/routes/AccountRequests.h"
#include "foundation/PropertyChange.h"
#include "foundation/SystemLogging.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"

namespace fennick::accounts {

using foundation::Settings;
using foundation::SettingsKeys;

namespace {

struct SignOnState {
    // Empty only until the first use. A sign-off resets the account inside and leaves the optional
    // filled, so `empty()` stays false from then on.
    std::optional<UserAccount> userAccount;
    /// The last attempt brought no reply.
    bool aborted = false;
    // The defaults for sign-ons that bring no callbacks of their own.
    Task<> taskComplete;
    Task<> taskAbort;
};

SignOnState& state() {
    return processWide<SignOnState>();
}

void log(const QString& text) {
    foundation::SystemLogging::addEntry(text, "Authentication");
}

using Tasks = Authentication::Tasks;

/// Starts one step of a sign-on and logs how it ended. After a reply, `next` learns whether it had its effect.
template <class Request>
void startStep(const QString& name, bool (UserAccount::*succeeded)() const, const Task<>& abort,
               const std::function<void(bool success)>& next) {
    // The request gets no arguments; whatever it needs must be in the account before this step
    // starts.
    const auto request = make<Request>();
    // Captures by value, since the reply comes after this function has returned and its reference
    // parameters are gone.
    const auto onReply = [=] {
        // A refusal is a reply too, so it clears the flag; only silence counts as aborted.
        state().aborted = false;
        const bool success = (Authentication::userAccount().*succeeded)();
        log(name + (success ? " successful" : " failed"));
        // Comes last because `next` may start another step, which sets the flag and logs for
        // itself.
        next(success);
    };
    const auto onAbort = [=] {
        state().aborted = true;
        log(name + " aborted");
        abort();
    };
    request->taskComplete = {processOwner(), onReply};
    request->taskAbort = {processOwner(), onAbort};
    request->start();
}

void signOnRegistered(const Tasks& tasks) {
    // The outcome is dropped: complete also runs after a refusal, and the caller has to ask the
    // account.
    startStep<UserAccountGetRequest>("Sign on", &UserAccount::signedOn, tasks.abort, [=](bool) { tasks.complete(); });
}

void createGuest(const Tasks& tasks) {
    const auto finish = [=](bool success) {
        // The reset comes before complete, so the callback meets an account without the failed
        // guest in it.
        if (!success)
            Authentication::userAccount().reset();
        tasks.complete();
    };
    startStep<GuestAccountCreateRequest>("Creation of guest account", &UserAccount::signedOnAsGuest, tasks.abort,
                                         finish);
}

void signOnGuest(const Tasks& tasks) {
    // Only a reply leads here. A lost connection takes the abort path, so it never creates a
    // second guest account for a guest the server knows. Complete runs once either way, here or at
    // the end of the creation.
    const auto createIfUnknown = [=](bool success) {
        if (success)
            tasks.complete();
        else
            createGuest(tasks);
    };
    startStep<GuestAccountGetRequest>("Sign on as guest", &UserAccount::signedOnAsGuest, tasks.abort, createIfUnknown);
}

/// After a reply, the figures of an account that is signed on now show whether an upload of its own that got no
/// answer, or an online game that it has noted, has arrived. Every sign-on passes here: at the start, through the form,
/// at a reconnect.
Task<> announcing(const Task<>& task, bool replied) {
    return {processOwner(), [task, replied] {
                // Settling comes before the callback and the event, so both find the pending
                // scores up to date. After an abort there are no fresh figures to compare with, so
                // nothing is settled, yet the event still goes out.
                if (replied && Authentication::successfullySignedOn()) {
                    PendingOfflineScore::instance().settleUpload(Authentication::userAccount());
                    PendingOnlineScore::instance().settle(Authentication::userAccount());
                }
                task();
                Authentication::staticEventDispatcher().dispatchEvent(Authentication::ACCOUNT_SETTLED);
            }};
}

} // namespace

EventDispatcher& Authentication::staticEventDispatcher() {
    return foundation::classDispatcher<Authentication>();
}

void Authentication::initialize() {
    if (empty())
        state().userAccount.emplace();
}

bool Authentication::empty() {
    return !state().userAccount;
}

UserAccount& Authentication::userAccount() {
    initialize();
    return *state().userAccount;
}

bool Authentication::successfullySignedOn() {
    // `empty()` is asked first because `userAccount()` would create the account, and a mere
    // question should not.
    return !empty() && (userAccount().signedOn() || userAccount().signedOnAsGuest());
}

QString Authentication::signedOnAs() {
    if (!successfullySignedOn())
        return {};
    return userAccount().signedOn() ? translate("Signed on as {0}", {userAccount().internalName()})
                                    : translate("Signed on as guest");
}

bool Authentication::storedOnDevice() {
    return !Settings::get(SettingsKeys::EMAIL).isEmpty() && !Settings::get(SettingsKeys::PASSWORD).isEmpty();
}

bool Authentication::aborted() {
    return state().aborted;
}

void Authentication::setTaskComplete(Task<> task) {
    state().taskComplete = std::move(task);
}

void Authentication::setTaskAbort(Task<> task) {
    state().taskAbort = std::move(task);
}

void Authentication::signOn(bool guest, const QString& email, const QString& password) {
    // These look the defaults up when the step ends, so a callback set while the reply is on its
    // way is the one that runs.
    signOn(guest, email, password,
           {.complete = {processOwner(), [] { state().taskComplete(); }},
            .abort = {processOwner(), [] { state().taskAbort(); }}});
}

void Authentication::signOn(bool guest, const QString& email, const QString& password, const Tasks& tasks) {
    // Must precede the step, whose request is made without credentials.
    userAccount().setAuthentication(email, password);
    const Tasks announced{.complete = announcing(tasks.complete, true), .abort = announcing(tasks.abort, false)};
    if (guest)
        signOnGuest(announced);
    else
        signOnRegistered(announced);
}

void Authentication::signOnAsGuest(const Tasks& tasks) {
    signOn(true, EmailAddress::guestEmail(), EmailAddress::GUEST_PASSWORD, tasks);
}

// The order of the cases matters: after an attempt without a reply nothing new is tried until a
// sign-off or a later reply clears the flag. The two direct reports bypass `announcing`, so they
// settle no scores and send no event.
void Authentication::signOnAtStart(bool guest) {
    const bool withoutCredentials = userAccount().emptyAuthentication();
    if (state().aborted)
        state().taskAbort();
    else if (withoutCredentials && guest)
        signOn(true, EmailAddress::guestEmail(), EmailAddress::GUEST_PASSWORD);
    else if (withoutCredentials && storedOnDevice())
        signOn(false, Settings::get(SettingsKeys::EMAIL), Settings::get(SettingsKeys::PASSWORD));
    else
        state().taskComplete();
}

void Authentication::signOff() {
    state().aborted = false;
    userAccount().reset();
    // Exports after the reset, so that the emptied credentials overwrite the stored ones; the
    // other way round the old ones would stay on the device.
    userAccount().exportAuthentication();
}

} // namespace fennick::accounts
