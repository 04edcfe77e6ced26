#pragma once

// Reads the replies of the routes under "/sessions/" for the session model. A handler that can be refused ends in an
// error outcome unless the server agreed.

#include "online/session/Session.h"
#include "server/ResponseBase.h"

namespace fennick::online {

class SessionResponse final : public server::ResponseBase {
public:
    static constexpr const char* ID = "id";
    static constexpr const char* NUMBER_OF_PLAYERS = "number_of_players";
    static constexpr const char* NUMBER_OF_RESERVE_CARDS = "number_of_reserve_cards";
    static constexpr const char* DESCENDING_SEQUENCES = "descending_sequences";
    static constexpr const char* PLACING_JOKER_ON_TOP_OF_JOKER = "placing_joker_on_top_of_joker";
    static constexpr const char* KING_AS_JOKER = "king_as_joker";
    static constexpr const char* NUMBER_OF_CARDS = "number_of_cards";

    using ResponseBase::ResponseBase;

    // Each returns what the reply does to the model.
    server::Commit handleCreateSessionResponse(const game::GameOptions& optionsSent);
    /// Takes at most the rows that were asked for.
    server::Commit handleGetPendingSessionsResponse(std::uint32_t resultsPerPage);
    /// A refusal or an invalid record leaves the session empty.
    server::Commit handleGetSessionResponse(Session& session);
    /// Reads the seats' figures from the session's record, and whether every seat is active in it, and leaves the
    /// session as it is.
    server::Commit handleGetSessionFiguresResponse(const Session& session, SessionFigures& figures,
                                                   bool* everyoneActive);
    server::Commit handleGetUserStatesResponse(const Session& session);
    server::Commit handleRemoveSessionResponse(Session& session);
    server::Commit handleResetSessionResponse(Session& session);
    server::Commit handleSubscribeToSessionResponse();

private:
    /// Reads a record into a new session.
    std::shared_ptr<Session> readRecord(int index);
    void readSlot(Session& session, int slot, int index);
    void readOptions(game::GameOptions& options, int index);
};

} // namespace fennick::online
