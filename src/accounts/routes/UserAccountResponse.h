#pragma once

// Decodes a reply of the account routes for the current account, a ranking page or the awards. Each handler reads the
// reply and returns what it does to the records, which tells whether the reply was accepted; an error reply never is.

#include "accounts/RankSet.h"
#include "accounts/UserAccount.h"
#include "server/ResponseBase.h"

namespace fennick::accounts {

class UserAccountResponse : public server::ResponseBase {
public:
    // The keys of an account, which online play's records of players have too. ScoreBlock has those of the scores.
    static constexpr const char* ID = "id";
    static constexpr const char* STATE = "state";
    static constexpr const char* FIRST_NAME = "first_name";
    static constexpr const char* LAST_NAME = "last_name";
    static constexpr const char* USER_NAME = "user_name";

    /// Changes the records, and returns whether the reply was accepted.
    using Apply = std::function<bool()>;

    using ResponseBase::ResponseBase;

    /// Without an id afterwards, `activated` tells refused credentials (true) from a missing activation (false).
    Apply handleGetUserAccountResponse();
    Apply handleGetGuestAccountResponse();
    Apply handleCreateGuestAccountResponse();
    Apply handleCreateUserAccountResponse();
    Apply handleActivateUserAccountResponse();
    Apply handleRemoveUserAccountResponse();
    /// For the updates of the account, its state and its scores, whose replies hold only the new time stamp.
    Apply handleUpdateResponse();
    /// For the routes that mail an activation code or a new password.
    Apply handleSendResponse();
    Apply handleGetRankingResponse(const std::shared_ptr<RankSet>& rankSet);
    Apply handleGetAwardsResponse();

    /// Reads the names of a player, cut to the lengths of the forms.
    static void readNames(server::ResponseReader& reader, UserAccount& account, const QString& prefix = {},
                          int index = server::ResponseReader::PLAIN);

private:
    /// Reads the account record, and returns what puts it into the current account.
    std::function<void()> readAccount();
    void readScore(Score& score, int index = server::ResponseReader::PLAIN);
};

} // namespace fennick::accounts
