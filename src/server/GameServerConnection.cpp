#include "server/GameServerConnection.h"

#include "foundation/settings/SettingsKeys.h"

namespace fennick::server {

void GameServerConnection::submitRequest(const QString& route, FormFields fields, Decoder decoder) {
    decoder_ = std::move(decoder);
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
    return reply ? decoder_(*reply) : Outcome::REQUEST_ABORT;
}

} // namespace fennick::server
