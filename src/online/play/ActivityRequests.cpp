#include "online/play/ActivityRequests.h"

#include "online/session/RelayConnection.h"

namespace fennick::online {

using game::Move;

namespace {

constexpr auto TYPE = "type";
constexpr auto FROM_INDEX = "from_index";
constexpr auto TO_INDEX = "to_index";

class ActivityResponse final : public RelayResponse {
public:
    using RelayResponse::RelayResponse;

    bool handleCreateActivityResponse(Session& session) {
        const std::uint32_t id = reader_.getUnsigned(ID);
        if (id > 0)
            session.lastActivity = id;
        return id > 0;
    }

    bool handleGetActivityResponse(Session& session, std::optional<Move>& received) {
        if (reader_.isError())
            return true;
        return readNext(session.lastActivity, [&] {
            received = readMove();
            return received.has_value();
        });
    }

private:
    std::optional<Move> readMove() {
        const auto type = reader_.getInteger(TYPE);
        const auto from = reader_.getInteger(FROM_INDEX);
        const auto to = reader_.getInteger(TO_INDEX);
        if (!type || !from || !to)
            return std::nullopt;
        return Move{game::ActivityType{*type}, *from, *to};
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
        submit(ROUTE_CREATE_ACTIVITY, std::move(fields), [this](const QString& reply) {
            return ActivityResponse(reply).handleCreateActivityResponse(session());
        });
    }

    void submitGetActivity(std::optional<Move>& received) {
        const auto readMove = [this, &received](const QString& reply) {
            return ActivityResponse(reply).handleGetActivityResponse(session(), received);
        };
        submit(ROUTE_GET_ACTIVITY, {{ActivityResponse::ID, QString::number(session().lastActivity)}}, readMove);
    }
};

} // namespace

void ActivityCreateRequest::submit() {
    newConnection<ActivityConnection>(session()).submitCreateActivity(move_);
}

void ActivityGetRequest::submit() {
    newConnection<ActivityConnection>(session()).submitGetActivity(received_);
}

void ActivityGetRequest::onResponseComplete() {
    if (const auto move = std::exchange(received_, std::nullopt))
        taskMoveReceived(*move);
    else
        restart();
}

} // namespace fennick::online
