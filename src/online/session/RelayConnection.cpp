/*
 * Adds the session to each form that is posted, and turns a poll's reply into a commit that moves
 * the last known id forward.
 */
#include "online/session/RelayConnection.h"

#include "online/session/Session.h"
#include "online/session/SessionConnection.h"

namespace fennick::online {

using server::Outcome;

void RelayConnection::submit(const char* route, server::FormFields fields, Decoder decoder, QString multiLineKey) {
    fields.insert({{"session_id", QString::number(session_.id)}, callerField()});
    submitRequest(route, std::move(fields), std::move(decoder), std::move(multiLineKey));
}

server::Commit RelayResponse::readNext(std::uint32_t& lastId, const std::function<server::Commit()>& readPost,
                                       Outcome onRefusal) {
    if (reader_.isError())
        return server::ending(onRefusal);
    if (reader_.isEmpty())
        return server::ending(Outcome::RESPONSE_COMPLETE);
    const std::uint32_t id = reader_.getUnsigned(ID);
    if (id == 0)
        return server::ending(Outcome::RESPONSE_ERROR);
    // The post is read right here, in the capture, while the reader still stands at it; the commit
    // then runs without the reader. With lastId 7, a reply numbered 7 changes nothing, and one
    // numbered 8 sets lastId to 8 and then runs the post's commit.
    return [&lastId, id, post = readPost()] {
        if (id <= lastId)
            return Outcome::RESPONSE_COMPLETE;
        lastId = id;
        return post();
    };
}

} // namespace fennick::online
