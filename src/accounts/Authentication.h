#pragma once

// The sign-on state of the run. There is one current account, which is changed in place and never replaced.

#include "accounts/UserAccount.h"
#include "platform/core/EventDispatcher.h"

namespace fennick::accounts {

class Authentication {
public:
    struct Tasks {
        Task<> complete;
        Task<> abort;
    };

    /// A sign-on or another change of the account has come to its end. That may be long after its screen was left.
    static constexpr EventType<> ACCOUNT_SETTLED{"accountSettled"};

    Authentication() = delete;

    static EventDispatcher& staticEventDispatcher();

    /// Makes the empty account, unless there is one.
    static void initialize();
    /// Whether there is no account yet.
    static bool empty();
    /// The current account; asking for it initializes.
    static UserAccount& userAccount();

    /// As a registered user or as a guest.
    static bool successfullySignedOn();
    /// The status line; empty when nobody is signed on.
    static QString signedOnAs();
    static bool storedOnDevice();
    /// Whether the last sign-on brought no reply, so that trying again may help where other credentials would not.
    static bool aborted();

    /// The callbacks of the sign-on operations, which stay until they are replaced. Complete means that the server
    /// answered; the account tells what. Neither runs if the account is reset or given other credentials meanwhile.
    static void setTaskComplete(Task<> task);
    static void setTaskAbort(Task<> task);

    /// A guest whom the server does not know gets a new guest account.
    static void signOn(bool guest, const QString& email, const QString& password);
    /// Likewise with callbacks of its own, which the next screen cannot replace while the reply is on its way.
    static void signOn(bool guest, const QString& email, const QString& password, const Tasks& tasks);
    /// As the guest of this device.
    static void signOnAsGuest(const Tasks& tasks);
    /// Signs on as guest or with the stored credentials. It reports at once when there is nothing to try: the last
    /// attempt got no reply, the account has credentials already, or none are stored.
    static void signOnAtStart(bool guest);
    /// Also erases the stored credentials.
    static void signOff();
};

} // namespace fennick::accounts
