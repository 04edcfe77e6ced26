#pragma once

// One attempt to reach the game server: a form posted to a route, and the way to decode the reply. A subclass has a
// submit operation for each route of its group. Connections are made and owned by requests; see RequestBase.

#include "platform/HttpTransport.h"
#include "server/Paging.h"
#include "server/ResponseBase.h"

namespace fennick::server {

using platform::FormFields;

class GameServerConnection : public Object {
protected:
    /// Reads a reply, and returns what it does to the records. It sees error replies, not-activated replies and whole
    /// frames only, and its commit runs only if none of its reads has found the frame wanting. Neither runs for a
    /// request that was cancelled or has become stale.
    using Decoder = std::function<Commit(ResponseReader& reader)>;

    /// Posts to the base URL of the settings, followed by the route. Its replies may have a key whose value spans
    /// lines.
    void submitRequest(const QString& route, FormFields fields, Decoder decoder, QString multiLineKey = {});

    static int bool2Int(bool flag) { return flag ? 1 : 0; }
    /// The fields by which a paged route is asked for a page.
    static FormFields pagingFields(const Paging& paging);

private:
    friend class RequestBase;

    [[nodiscard]] Outcome decode(const platform::HttpReply& reply) const;

    /// Whether the attempt waits for its whole answer until the transport's deadline, however long the server is
    /// silent: one of a request that changes something, which a slow server may act on late.
    bool patient_ = false;
    /// The request's last word before the first byte leaves (platform::HttpRequest::beforeSending), if it has one.
    std::function<bool()> beforeSending_;
    /// Whether that held the attempt back, so that nothing of it has left.
    bool heldBack_ = false;
    Task<const platform::HttpReply&> taskFinished_;
    Decoder decoder_;
    QString multiLineKey_;
    std::shared_ptr<Object> exchange_;
};

} // namespace fennick::server
