#pragma once

// Decodes a reply of the account routes into the current account, a ranking page or the awards.
// Each handler returns whether the reply was accepted, which an error reply never is.

#include "accounts/RankSet.h"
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

    using ResponseBase::ResponseBase;

    /// Without an id afterwards, `activated` tells refused credentials (true) from a missing activation (false).
    bool handleGetUserAccountResponse();
    bool handleGetGuestAccountResponse();
    bool handleCreateGuestAccountResponse();
    bool handleCreateUserAccountResponse();
    bool handleActivateUserAccountResponse();
    bool handleRemoveUserAccountResponse();
    /// For the updates of the account, its state and its scores, whose replies hold only the new time stamp.
    bool handleUpdateResponse();
    /// For the routes that mail an activation code or a new password.
    bool handleSendResponse();
    bool handleGetRankingResponse(RankSet& rankSet);
    bool handleGetAwardsResponse();

private:
    void readAccount();
    void readScore(Score& score, int index = server::ResponseReader::PLAIN);
};

} // namespace fennick::accounts
