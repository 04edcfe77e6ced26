#pragma once

// The routes under /userAccounts/: their forms, filled from the current account as it is at that moment.

#include "accounts/RankSet.h"
#include "server/GameServerConnection.h"

namespace fennick::accounts {

class UserAccountResponse;

class UserAccountConnection : public server::GameServerConnection {
public:
    static constexpr const char* ROUTE_GET_USER_ACCOUNT = "/userAccounts/get";
    static constexpr const char* ROUTE_GET_GUEST_ACCOUNT = "/userAccounts/getGuest";
    static constexpr const char* ROUTE_CREATE_GUEST_ACCOUNT = "/userAccounts/createGuest";
    static constexpr const char* ROUTE_CREATE_USER_ACCOUNT = "/userAccounts/create";
    static constexpr const char* ROUTE_UPDATE_USER_ACCOUNT = "/userAccounts/update";
    static constexpr const char* ROUTE_ACTIVATE_USER_ACCOUNT = "/userAccounts/activate";
    static constexpr const char* ROUTE_SEND_ACTIVATION_CODE = "/userAccounts/sendActivationCode";
    static constexpr const char* ROUTE_SEND_NEW_PASSWORD = "/userAccounts/sendNewPassword";
    static constexpr const char* ROUTE_REMOVE_USER_ACCOUNT = "/userAccounts/remove";
    static constexpr const char* ROUTE_UPDATE_USER_STATE = "/userAccounts/updateState";
    static constexpr const char* ROUTE_UPDATE_SCORE = "/userAccounts/updateScore";
    static constexpr const char* ROUTE_GET_RANKING = "/userAccounts/getRanking";
    static constexpr const char* ROUTE_GET_AWARDS = "/userAccounts/getAwards";

    static constexpr RankingType OVERALL_RANKING = RankingType::OVERALL;
    static constexpr RankingType MONTHLY_RANKING = RankingType::MONTHLY;

    void submitGetUserAccount();
    void submitGetGuestAccount();
    void submitCreateGuestAccount();
    void submitCreateUserAccount();
    void submitUpdateUserAccount();
    void submitActivateUserAccount(const QString& email, const QString& activationCode);
    void submitSendActivationCode(const QString& email);
    void submitSendNewPassword(const QString& email);
    void submitRemoveUserAccount();
    void submitUpdateUserState();
    void submitUpdateScore(ScoreType scoreType);
    /// Asks for the page that the set names, and fills that set.
    void submitGetRanking(ScoreType scoreType, RankingType rankingType, std::shared_ptr<RankSet> rankSet);
    void submitGetAwards();

private:
    using Handler = std::function<std::function<bool()>(UserAccountResponse&)>;

    /// Most routes complete on a refusal too, and leave their caller to read it from the records.
    void submit(const char* route, server::FormFields fields, Handler handler,
                server::Outcome onRefusal = server::Outcome::RESPONSE_COMPLETE);
};

} // namespace fennick::accounts
