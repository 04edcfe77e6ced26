#pragma once

// Reads the replies of the routes under "/sessions/" into the session model. A handler that can be refused returns
// whether the server agreed.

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

    bool handleCreateSessionResponse(const game::GameOptions& optionsSent);
    void handleGetPendingSessionsResponse();
    /// A refusal or an invalid record leaves the session empty.
    bool handleGetSessionResponse(Session& session);
    bool handleGetUserStatesResponse(const Session& session);
    void handleRemoveSessionResponse(Session& session);
    void handleResetSessionResponse(Session& session);
    bool handleSubscribeToSessionResponse() { return reader_.getUnsigned(ID) > 0; }

private:
    void readRecord(Session& session, int index);
    void readSlot(Session& session, int slot, int index);
    void readOptions(game::GameOptions& options, int index);
};

} // namespace fennick::online
