#include "server/GameServerConnection.h"

#include "foundation/settings/SettingsKeys.h"

namespace fennick::server {

void GameServerConnection::submitRequest(const QString& route, FormFields fields, Decoder decoder,
                                         QString multiLineKey) {
    decoder_ = std::move(decoder);
    multiLineKey_ = std::move(multiLineKey);
    // Without a base URL this is no address, and the transport fails it on the next turn of the event loop.
    const platform::HttpRequest request{.url = foundation::SettingsKeys::gameServerUrl() + route,
                                        .fields = std::move(fields)};
    exchange_ = service<platform::HttpTransport>().post(request, taskFinished_);
}

FormFields GameServerConnection::pagingFields(const Paging& paging) {
    return {{"page", QString::number(paging.requestedPage)},
            {"results_per_page", QString::number(paging.resultsPerPage)}};
}

Outcome GameServerConnection::decode(const platform::HttpReply& reply) const {
    if (!reply)
        return Outcome::REQUEST_ABORT;
    ResponseReader reader(*reply, multiLineKey_);
    if (reader.damaged())
        return Outcome::RESPONSE_DAMAGED;
    const Commit commit = decoder_(reader);
    return reader.damaged() ? Outcome::RESPONSE_DAMAGED : commit();
}

} // namespace fennick::server
