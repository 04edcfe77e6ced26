#include "online/session/RelayConnection.h"

#include "online/session/Session.h"
#include "online/session/SessionConnection.h"

namespace fennick::online {

void RelayConnection::submit(const char* route, server::FormFields fields,
                             std::function<bool(const QString&)> handler) {
    fields.insert({{"session_id", QString::number(session_.id)}, callerField()});
    submitRequest(route, std::move(fields),
                  [handler = std::move(handler)](const QString& reply) { return outcomeOf(handler(reply)); });
}

bool RelayResponse::readNext(std::uint32_t& lastId, const std::function<bool()>& readPost) {
    if (reader_.stream().trimmed().isEmpty())
        return true;
    const std::uint32_t id = reader_.getUnsigned(ID);
    if (id == 0)
        return false;
    if (id <= lastId)
        return true;
    lastId = id;
    return readPost();
}

} // namespace fennick::online
