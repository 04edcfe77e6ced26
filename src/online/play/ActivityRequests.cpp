/*
 * Sends the player's moves to the server and fetches those of the others. Each request opens an
 * ActivityConnection, which posts the form fields and hands the reply to an ActivityResponse; that
 * reads the values and returns a commit, which stores them. The session's lastActivity links the
 * two directions: a created move sets it, and a fetch sends it as the point already reached.
 */
#include "online/play/ActivityRequests.h"

#include "online/session/RelayConnection.h"

namespace fennick::online {

using game::Move;
using server::Outcome;

namespace {

constexpr auto TYPE = "type";
constexpr auto FROM_INDEX = "from_index";
constexpr auto TO_INDEX = "to_index";

class ActivityResponse final : public RelayResponse {
public:
    using RelayResponse::RelayResponse;

    server::Commit handleCreateActivityResponse(Session& session) {
        if (reader_.isError())
            return server::ending(Outcome::RESPONSE_ERROR);
        // The id is read now, but the session changes only when the commit runs. An id of 57 makes
        // 57 the lastActivity that the next fetch sends; 0 leaves the old value and counts as
        // failure.
        return [&session, id = reader_.getUnsigned(ID)] {
            if (id > 0)
                session.lastActivity = id;
            return server::outcomeOf(id > 0);
        };
    }

    /// A refusal means that nobody has moved yet.
    server::Commit handleGetActivityResponse(Session& session, std::optional<Move>& received) {
        const auto readMove = [&]() -> server::Commit {
            const Move move{game::ActivityType{reader_.getInteger(TYPE)}, reader_.getInteger(FROM_INDEX),
                            reader_.getInteger(TO_INDEX)};
            // Copies the move, a local of readMove, but refers to received, which belongs to the
            // request and must outlive the commit.
            return [&received, move] {
                received = move;
                return Outcome::RESPONSE_COMPLETE;
            };
        };
        return readNext(session.lastActivity, readMove, Outcome::RESPONSE_COMPLETE);
    }
};

class ActivityConnection final : public RelayConnection {
public:
    static constexpr auto ROUTE_CREATE_ACTIVITY = "/activities/createActivity";
    static constexpr auto ROUTE_GET_ACTIVITY = "/activities/getActivity";

    using RelayConnection::RelayConnection;

    void submitCreateActivity(const Move& move) {
        server::FormFields fields{{TYPE, QString::number(static_cast<int>(move.type))},
                                  {FROM_INDEX, QString::number(move.fromIndex)},
                                  {TO_INDEX, QString::number(move.toIndex)}};
        submit(ROUTE_CREATE_ACTIVITY, std::move(fields), [this](server::ResponseReader& reader) {
            return ActivityResponse(reader).handleCreateActivityResponse(session());
        });
    }

    /// The server hands out the moves of players other than the one named, by default the caller.
    void submitGetActivity(std::optional<Move>& received, std::optional<std::uint32_t> namedAccount = {}) {
        const auto readMove = [this, &received](server::ResponseReader& reader) {
            return ActivityResponse(reader).handleGetActivityResponse(session(), received);
        };
        server::FormFields fields{{ActivityResponse::ID, QString::number(session().lastActivity)}};
        if (namedAccount)
            fields.insert({"user_id", QString::number(*namedAccount)});
        submit(ROUTE_GET_ACTIVITY, std::move(fields), readMove);
    }
};

} // namespace

void ActivityCreateRequest::submit() {
    newConnection<ActivityConnection>(session()).submitCreateActivity(move_);
}

// Asks on behalf of another seat, because the server would not hand the caller its own move.
// Without the reset, a move found by an earlier check could pass for this one's result.
void ActivityCreateRequest::submitArrivalCheck() {
    found_.reset();
    newConnection<ActivityConnection>(session()).submitGetActivity(found_, otherSeatAccount());
}

void ActivityGetRequest::submit() {
    newConnection<ActivityConnection>(session()).submitGetActivity(received_);
}

// A reply without a move starts the request again, so it keeps asking until one comes. Emptying
// received_ first keeps a move from being reported twice.
void ActivityGetRequest::onResponseComplete() {
    if (const auto move = std::exchange(received_, std::nullopt))
        taskMoveReceived(*move);
    else
        restart();
}

} // namespace fennick::online
