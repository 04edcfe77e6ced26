#pragma once

// One attempt to reach the game server: a form posted to a route, and the way to decode the reply. A subclass has a
// submit operation for each route of its group. Connections are made and owned by requests; see RequestBase.

#include "platform/HttpTransport.h"
#include "server/Paging.h"

namespace fennick::server {

using platform::FormFields;

enum class Outcome {
    /// No reply to decode; worth another attempt.
    REQUEST_ABORT,
    /// The reply was decoded. That need not mean that the server agreed.
    RESPONSE_COMPLETE,
    /// The decoder refused the reply.
    RESPONSE_ERROR,
};

class GameServerConnection : public Object {
protected:
    /// Fills the records from a reply. It is not called for a request that was cancelled or has become stale.
    using Decoder = std::function<Outcome(const QString& reply)>;

    /// Posts to the base URL of the settings, followed by the route.
    void submitRequest(const QString& route, FormFields fields, Decoder decoder);

    static Outcome outcomeOf(bool accepted) { return accepted ? Outcome::RESPONSE_COMPLETE : Outcome::RESPONSE_ERROR; }
    static int bool2Int(bool flag) { return flag ? 1 : 0; }
    /// The fields by which a paged route is asked for a page.
    static FormFields pagingFields(const Paging& paging);

private:
    friend class RequestBase;

    [[nodiscard]] Outcome decode(const platform::HttpReply& reply) const;

    Task<const platform::HttpReply&> taskFinished_;
    Decoder decoder_;
    std::shared_ptr<Object> exchange_;
};

} // namespace fennick::server
