#include "test-server/Routes.h"

#include <algorithm>

namespace fennick::test_server {

namespace {

constexpr std::size_t NUM_SLOTS = 4;
constexpr std::array OPTION_KEYS{"app",
                                 "number_of_players",
                                 "number_of_reserve_cards",
                                 "descending_sequences",
                                 "placing_joker_on_top_of_joker",
                                 "king_as_joker",
                                 "number_of_cards"};

/// Makes a route of one that serves only a session that exists.
template <QString (*serve)(Database&, const Form&, Session&)>
QString ofSession(Database& database, const Form& form) {
    Session* session = database.findSession(form.number("id"));
    return session ? serve(database, form, *session) : ERROR_REPLY;
}

QString idReply(std::uint32_t id) {
    return Payload().add("id", id).reply();
}

void addSlot(Payload& payload, const QString& prefix, const Account* account, std::uint32_t app) {
    payload.add(prefix + "id", account ? account->id : 0);
    if (!account)
        return;
    payload.add(prefix + "state", account->state)
        .add(prefix + "first_name", account->firstName)
        .add(prefix + "last_name", account->lastName)
        .add(prefix + "user_name", account->userName);
    for (const auto& keys : {TALLY_KEYS, STREAK_KEYS}) {
        for (const char* key : keys)
            payload.add(prefix + key, account->score(app).number(key));
    }
}

void addRecord(Payload& payload, Database& database, const Session& session) {
    payload.add("id", session.id);
    for (std::size_t slot = 0; slot < NUM_SLOTS; ++slot) {
        const Account* account = slot < session.players.size() ? database.findAccount(session.players[slot]) : nullptr;
        addSlot(payload, u"player%1 "_qs.arg(slot), account, session.options.number("app"));
    }
    for (const char* key : OPTION_KEYS)
        payload.add(key, session.options.number(key));
    payload.add("created", session.created).add("modified", session.created);
}

QString createSession(Database& database, const Form& form) {
    const Account* creator = database.findAccount(form.number("user_id"));
    return creator ? idReply(database.addSession(creator->id, form).id) : ERROR_REPLY;
}

QString getPendingSessions(Database& database, const Form& form) {
    std::vector<const Session*> pending;
    std::size_t ownPosition = 0;
    for (const auto& [id, session] : database.sessions) {
        if (session.full() || session.options.number("app") != form.number("app"))
            continue;
        pending.push_back(&session);
        if (session.seats(form.number("user_id")))
            ownPosition = pending.size();
    }

    Payload payload;
    const Page page = addPaging(payload, form, pending.size(), ownPosition);
    for (std::size_t row = page.begin; row < page.end; ++row)
        addRecord(payload.beginRecord(row - page.begin), database, *pending[row]);
    return payload.reply();
}

QString getSession(Database& database, const Form&, Session& session) {
    Payload payload;
    addRecord(payload, database, session);
    return payload.reply();
}

QString getUserStates(Database& database, const Form&, Session& session) {
    Payload payload;
    for (std::size_t seat = 0; seat < session.players.size(); ++seat) {
        const Account* account = database.findAccount(session.players[seat]);
        payload.beginRecord(seat).add("state", account ? account->state : 0);
    }
    return payload.reply();
}

QString removeSession(Database& database, const Form& form, Session&) {
    database.sessions.erase(form.number("id"));
    return idReply(form.number("id"));
}

QString resetSession(Database& database, const Form& form, Session& session) {
    Account* account = database.findAccount(form.number("user_id"));
    if (!account || !session.seats(account->id))
        return ERROR_REPLY;
    account->state = Account::ACTIVE;
    session.activities.clear();
    return idReply(session.id);
}

QString subscribeToSession(Database& database, const Form& form, Session& session) {
    const std::uint32_t user = form.number("user_id");
    if (!session.seats(user)) {
        if (session.full() || !database.findAccount(user))
            return ERROR_REPLY;
        session.players.push_back(user);
    }
    return idReply(session.id);
}

} // namespace

Routes sessionRoutes() {
    return {
        {"/sessions/createSession", createSession},
        {"/sessions/getPendingSessions", getPendingSessions},
        {"/sessions/getSession", ofSession<getSession>},
        {"/sessions/getUserStates", ofSession<getUserStates>},
        {"/sessions/removeSession", ofSession<removeSession>},
        {"/sessions/resetSession", ofSession<resetSession>},
        {"/sessions/subscribeToSession", ofSession<subscribeToSession>},
    };
}

} // namespace fennick::test_server
