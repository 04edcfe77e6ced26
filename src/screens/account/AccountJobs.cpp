#include "screens/account/AccountJobs.h"

#include "accounts/Authentication.h"
#include "accounts/PendingOfflineScore.h"
#include "accounts/routes/AccountRequests.h"
#include "foundation/DateTime.h"

namespace fennick::screens::AccountJobs {

using namespace accounts;
using foundation::DateTime;

namespace {

UserAccount& account() {
    return Authentication::userAccount();
}

void setPersonalDetails(const Profile& profile) {
    account().userName = profile.userName;
    account().firstName = profile.firstName;
    account().lastName = profile.lastName;
    account().dateOfBirth = profile.dateOfBirth;
}

Task<> reporting(Outcome outcome, const Report& report) {
    return {processOwner(), [=] { report(outcome); }};
}

/// Sends a request whose reply tells its verdict only through the account record. `settle` precedes the report.
/// Once the account has changed under the request, the run aborts unsettled: the record is somebody else's now.
void run(const std::shared_ptr<server::RequestBase>& request, const std::function<bool()>& accepted,
         const Report& report, const std::function<void(bool accepted)>& settle = {}) {
    const auto finish = [=](Outcome outcome, bool settles) {
        if (settle && settles)
            settle(outcome == Outcome::ACCEPTED);
        report(outcome);
        Authentication::staticEventDispatcher().dispatchEvent(Authentication::ACCOUNT_SETTLED);
    };
    const std::uint64_t generation = account().generation();
    request->taskComplete = {processOwner(), [=] { finish(accepted() ? Outcome::ACCEPTED : Outcome::REFUSED, true); }};
    request->taskAbort = {processOwner(), [=] {
                              const bool outdated = account().generation() != generation;
                              finish(outdated ? Outcome::REFUSED : Outcome::NO_CONNECTION, !outdated);
                          }};
    request->start();
}

void sendMail(const std::shared_ptr<MailRequest>& request, const Report& report) {
    request->taskComplete = reporting(Outcome::ACCEPTED, report);
    request->taskError = reporting(Outcome::REFUSED, report);
    request->taskAbort = reporting(Outcome::NO_CONNECTION, report);
    request->start();
}

} // namespace

Profile Profile::current() {
    const UserAccount& record = account();
    return {record.email, record.password(), record.userName, record.firstName, record.lastName, record.dateOfBirth};
}

bool Profile::operator==(const Profile& other) const {
    return email == other.email && password == other.password && userName == other.userName &&
           firstName == other.firstName && lastName == other.lastName &&
           DateTime::compare(dateOfBirth, other.dateOfBirth) == 0;
}

void signOn(const QString& email, const QString& password, const Report& report) {
    const auto finish = [=] {
        const bool signedOn = account().id > 0;
        if (signedOn)
            account().exportAuthentication();
        report(signedOn || !account().activated ? Outcome::ACCEPTED : Outcome::REFUSED);
    };
    account().reset();
    Authentication::signOn(false, email, password,
                           {.complete = {processOwner(), finish}, .abort = reporting(Outcome::NO_CONNECTION, report)});
}

void signOnAsGuest(const Task<>& report) {
    account().reset();
    Authentication::signOnAsGuest({report, report});
}

void create(const Profile& profile, const Report& report) {
    const auto settle = [former = account()](bool accepted) {
        if (!accepted)
            account() = former;
    };
    account().reset();
    account().setAuthentication(profile.email, profile.password);
    setPersonalDetails(profile);
    const auto created = [] { return account().id > 0; };
    run(make<UserAccountCreateRequest>(), created, report, settle);
}

void activate(const QString& email, const QString& code, const Report& report) {
    account().reset();
    const auto activated = [] { return account().activated; };
    run(make<UserAccountActivateRequest>(email, code), activated, report);
}

void update(const Profile& profile, const Report& report) {
    const QDateTime modifiedOn = account().modified;
    const auto settle = [=, former = Profile::current()](bool accepted) {
        account().changedEmail.clear();
        account().changedPassword.clear();
        if (accepted) {
            account().setAuthentication(profile.email, profile.password);
            account().exportAuthentication();
        } else {
            setPersonalDetails(former);
            account().modified = modifiedOn;
        }
    };
    account().changedEmail = profile.email;
    account().changedPassword = profile.password;
    setPersonalDetails(profile);
    const auto accepted = [=] { return DateTime::compare(account().modified, modifiedOn, false) > 0; };
    run(make<UserAccountUpdateRequest>(), accepted, report, settle);
}

void remove(const Report& report) {
    const auto settle = [id = account().id](bool accepted) {
        if (!accepted)
            return;
        account().exportAuthentication();
        PendingOfflineScore::instance().forgetAccount(id);
    };
    const auto removed = [] { return account().emptyAuthentication(); };
    run(make<UserAccountRemoveRequest>(), removed, report, settle);
}

void sendNewPassword(const QString& email, const Report& report) {
    sendMail(make<SendNewPasswordRequest>(email), report);
}

void sendActivationCode(const QString& email, const Report& report) {
    sendMail(make<SendActivationCodeRequest>(email), report);
}

} // namespace fennick::screens::AccountJobs
