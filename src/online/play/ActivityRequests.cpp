#include "online/play/ActivityRequests.h"

#include "online/session/RelayConnection.h"

namespace fennick::online {

using game::Move;
using server::ResponseReader;

namespace {

class ActivityConnection final : public RelayConnection {
public:
    using RelayConnection::RelayConnection;

    void submitCreateActivity(const Move& move) {
        submit(ROUTE_CREATE_ACTIVITY,
               {{TYPE, QString::number(static_cast<int>(move.type))},
                {FROM_INDEX, QString::number(move.fromIndex)},
                {TO_INDEX, QString::number(move.toIndex)}},
               [this](ResponseReader& reply) {
                   const std::uint32_t id = reply.getUnsigned(ID);
                   if (id > 0)
                       session().lastActivity = id;
                   return id > 0;
               });
    }

    void submitGetActivity(std::optional<Move>& received) {
        submit(ROUTE_GET_ACTIVITY, {{ID, QString::number(session().lastActivity)}},
               [this, &received](ResponseReader& reply) {
                   return reply.isError() || readNext(reply, session().lastActivity, [&] {
                              received = readMove(reply);
                              return received.has_value();
                          });
               });
    }

private:
    static constexpr auto ROUTE_CREATE_ACTIVITY = "/activities/createActivity";
    static constexpr auto ROUTE_GET_ACTIVITY = "/activities/getActivity";
    static constexpr auto TYPE = "type";
    static constexpr auto FROM_INDEX = "from_index";
    static constexpr auto TO_INDEX = "to_index";

    static std::optional<Move> readMove(ResponseReader& reply) {
        const auto type = reply.getInteger(TYPE);
        const auto from = reply.getInteger(FROM_INDEX);
        const auto to = reply.getInteger(TO_INDEX);
        if (!type || !from || !to)
            return std::nullopt;
        return Move{game::ActivityType{*type}, *from, *to};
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
