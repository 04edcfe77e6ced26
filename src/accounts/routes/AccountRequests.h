#pragma once

// One request for each operation on accounts. `taskComplete` means that a reply was decoded; unless a class says
// otherwise, only the records tell whether the server agreed. A damaged reply counts as none; one to a request that
// changes the account, other than by absolute values, ends the run as if no reply had come.

#include "accounts/routes/UserAccountConnection.h"
#include "server/RequestBase.h"

namespace fennick::accounts {

/// A request on behalf of the current account. Once that is reset or given other credentials, the run ends without a
/// report: its retries and its late reply would act on somebody else.
class AccountRequest : public server::RequestBase {
protected:
    void onStart() override;
    [[nodiscard]] bool stale() const override;

    UserAccountConnection& connect() { return newConnection<UserAccountConnection>(); }

private:
    std::uint64_t generation_ = 0;
};

/// One that a screen waits for. A sign-on that an earlier screen has left under way can change the account at any
/// moment, and the wait must still end: the run then aborts.
class AwaitedAccountRequest : public AccountRequest {
    void onStale() override { taskAbort(); }
};

/// The start of the app waits for these, so they make a single attempt.
class SignOnRequest : public AccountRequest {
protected:
    SignOnRequest() { maxRetries = 0; }
};

/// Succeeded if `id` is above 0. If not, `activated` is true for refused credentials and false for an inactive account.
class UserAccountGetRequest final : public SignOnRequest {
    void submit() override { connect().submitGetUserAccount(); }
};

/// Succeeded if `signedOnAsGuest()`.
class GuestAccountGetRequest final : public SignOnRequest {
    void submit() override { connect().submitGetGuestAccount(); }
};

/// Succeeded if `signedOnAsGuest()`.
class GuestAccountCreateRequest final : public SignOnRequest {
    void submit() override { connect().submitCreateGuestAccount(); }
    [[nodiscard]] OnDamage onDamage() const override { return OnDamage::GIVE_UP; }
};

/// Succeeded if `id` is above 0.
class UserAccountCreateRequest final : public AwaitedAccountRequest {
    void submit() override { connect().submitCreateUserAccount(); }
    [[nodiscard]] OnDamage onDamage() const override { return OnDamage::GIVE_UP; }
};

/// Succeeded if `modified` is later than before. The caller then makes the changed credentials the account's own.
class UserAccountUpdateRequest final : public AwaitedAccountRequest {
    void submit() override { connect().submitUpdateUserAccount(); }
    [[nodiscard]] OnDamage onDamage() const override { return OnDamage::GIVE_UP; }
};

/// Succeeded if `activated`.
class UserAccountActivateRequest final : public AwaitedAccountRequest {
public:
    UserAccountActivateRequest(QString address, QString code)
        : email(std::move(address)), activationCode(std::move(code)) {}

    const QString email;
    const QString activationCode;

private:
    void submit() override { connect().submitActivateUserAccount(email, activationCode); }
    [[nodiscard]] OnDamage onDamage() const override { return OnDamage::GIVE_UP; }
};

/// Has the server write to an address, whoever is signed on. A refusal runs `taskError`.
class MailRequest : public server::RequestBaseIncludingErrorResponse {
public:
    explicit MailRequest(QString address) : email(std::move(address)) {}

    const QString email;

private:
    /// A second mail would make the first one useless.
    [[nodiscard]] OnDamage onDamage() const override { return OnDamage::GIVE_UP; }
};

class SendActivationCodeRequest final : public MailRequest {
    using MailRequest::MailRequest;
    void submit() override { newConnection<UserAccountConnection>().submitSendActivationCode(email); }
};

class SendNewPasswordRequest final : public MailRequest {
    using MailRequest::MailRequest;
    void submit() override { newConnection<UserAccountConnection>().submitSendNewPassword(email); }
};

/// Succeeded if `emptyAuthentication()`.
class UserAccountRemoveRequest final : public AwaitedAccountRequest {
    void submit() override { connect().submitRemoveUserAccount(); }
    [[nodiscard]] OnDamage onDamage() const override { return OnDamage::GIVE_UP; }
};

/// Sends the account's `state`. It completes on a refusal too.
class UserStateUpdateRequest final : public AwaitedAccountRequest {
    void submit() override { connect().submitUpdateUserState(); }
};

/// Uploads one of the account's scores. A refusal runs `taskAbort` at once, so that the games are not given up.
/// For the same reason it always reports: once the account has changed, it awaits the reply that is due but aborts
/// in place of another attempt. Just before the first byte of an attempt leaves, the account's note in the
/// UploadLedger records that one has; an attempt whose record the disk cannot take, or that the ledger holds back, is
/// not sent, and counts as one without an answer.
class ScoreUpdateRequest : public AccountRequest {
public:
    explicit ScoreUpdateRequest(ScoreType scoreType) : scoreType_(scoreType) {}

protected:
    void submit() override;
    /// Whether the account is no longer the one that the run began for. The attempt has then aborted the run.
    bool abortedForAnotherAccount();

private:
    [[nodiscard]] bool stale() const override { return false; }
    [[nodiscard]] bool beforeSending() override;

    ScoreType scoreType_;
    /// Whose score the attempt under way sends.
    std::uint32_t accountId_ = 0;
};

/// Replaces AwardSet::instance(). A refusal runs `taskAbort` at once and keeps the awards from before.
class AwardsGetRequest final : public AwaitedAccountRequest {
    void submit() override { connect().submitGetAwards(); }
};

/// Fills the set that is RankSet::instance() at start(). Each attempt empties it, and a refusal leaves it so.
class RankingGetRequest final : public AwaitedAccountRequest {
public:
    RankingGetRequest(ScoreType scoreType, RankingType rankingType)
        : scoreType_(scoreType), rankingType_(rankingType) {}

private:
    void onStart() override;
    void submit() override;

    ScoreType scoreType_;
    RankingType rankingType_;
    std::shared_ptr<RankSet> rankSet_;
};

} // namespace fennick::accounts
