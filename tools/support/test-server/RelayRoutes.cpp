// Moves and chat messages travel alike: a player posts one, and each of the others fetches them in turn.

#include "test-server/Routes.h"

#include <algorithm>

namespace fennick::test_server {

namespace {

using Channel = std::vector<Post> Session::*;

/// Null unless the caller has a seat in it.
Session* sessionOf(Database& database, const Form& form) {
    Session* session = database.findSession(form.number("session_id"));
    return session && session->seats(form.number("user_id")) ? session : nullptr;
}

Payload& addTimes(Payload& payload, const Post& post) {
    return payload.add("created", post.created).add("modified", post.created);
}

template <Channel channel>
QString create(Database& database, const Form& form) {
    Session* session = sessionOf(database, form);
    if (!session)
        return ERROR_REPLY;
    const Post& post = (session->*channel).emplace_back(Post{++database.lastPostId, form, database.now});
    if constexpr (channel == &Session::activities)
        ++database.movesStored;
    return addTimes(Payload().add("id", post.id), post).reply();
}

QString fetch(Database& database, const Form& form, Channel channel, std::initializer_list<const char*> keys) {
    const Session* session = sessionOf(database, form);
    if (!session)
        return ERROR_REPLY;
    const std::vector<Post>& posts = session->*channel;
    const auto next = std::ranges::find_if(posts, [&](const Post& post) {
        return post.id > form.number("id") && post.form.number("user_id") != form.number("user_id");
    });

    Payload payload;
    if (next != posts.end()) {
        payload.add("id", next->id);
        for (const char* key : keys)
            payload.add(key, next->form.text(key));
        addTimes(payload, *next);
    }
    return payload.reply();
}

QString getActivity(Database& database, const Form& form) {
    return fetch(database, form, &Session::activities, {"type", "from_index", "to_index"});
}

QString getMessage(Database& database, const Form& form) {
    return fetch(database, form, &Session::messages, {"user_id", "message"});
}

} // namespace

Routes relayRoutes() {
    return {
        {"/activities/createActivity", create<&Session::activities>},
        {"/activities/getActivity", getActivity},
        {"/chats/createMessage", create<&Session::messages>},
        {"/chats/getMessage", getMessage},
    };
}

} // namespace fennick::test_server
