/*
 * Acts as another device by serving forms to the test server, all of them through post(), which
 * adds the account and the session. create() or join() sets the session, so one of them comes
 * before the calls that concern it. Moves are chosen from the app's own game in this process:
 * playIfDue() reads its PlayerSet, and isAwaited() compares the app's latest poll with the
 * server's activities.
 */
#include "online-match/RemotePeer.h"

#include "game/computer/LevelOfDifficulty.h"
#include "game/computer/MoveSearch.h"
#include "game/players/PlayerSet.h"

namespace fennick::tools {

namespace {

// The wide parameter keeps large unsigned 32-bit ids from turning negative.
QString number(qint64 value) {
    return QString::number(value);
}

} // namespace

RemotePeer::RemotePeer(test_server::GameServer& server, const QString& userName)
    : server_(server),
      account_(server.data()->addAccount({.email = userName + "@example.test", .userName = userName})) {}

std::uint32_t RemotePeer::create(const game::GameOptions& options) {
    post("/sessions/createSession", {{"number_of_players", number(options.numPlayers)},
                                     {"number_of_reserve_cards", number(options.numReserveCards)},
                                     {"descending_sequences", number(options.descendingSequences)},
                                     {"placing_joker_on_top_of_joker", number(options.placingJokerOnTopOfJoker)},
                                     {"king_as_joker", number(options.kingAsJoker)},
                                     {"number_of_cards", number(options.numCardsPerHand)}});
    // The route has been served by the time post() returns, so the last id is that of the session
    // just created.
    return sessionId_ = server_.data()->lastSessionId;
}

void RemotePeer::join(std::uint32_t sessionId) {
    // Set before the post, which sends it along.
    sessionId_ = sessionId;
    post("/sessions/subscribeToSession");
}

void RemotePeer::activate() {
    post("/userAccounts/updateState", {{"state", number(test_server::Account::ACTIVE)}});
}

void RemotePeer::send(const game::Move& move) {
    // The type travels as the number of its enumerator, so the order of the enumerators is part of
    // what the server stores.
    post("/activities/createActivity", {{"type", number(static_cast<int>(move.type))},
                                        {"from_index", number(move.fromIndex)},
                                        {"to_index", number(move.toIndex)}});
}

void RemotePeer::playIfDue() {
    const game::RanvelPlayer* active = game::PlayerSet::instance().activePlayer();
    // The turn alone isn't enough: after a send, the app still has this player as the active one
    // until it has fetched the move. isAwaited() keeps a second move from going out in the
    // meantime.
    if (active && active->userAccount.id == id() && isAwaited())
        send(game::chooseMove(*active, game::LevelOfDifficulty::HARD_LEVEL));
}

/// Whether the app has asked for the move behind the latest one.
bool RemotePeer::isAwaited() const {
    const auto poll = server_.lastRequest("/activities/getActivity");
    const auto data = server_.data();
    const test_server::Session* session = data->findSession(sessionId_);
    // If the latest activity is 12, the app must have polled this session with id 12. Once a
    // peer's move is stored as 13, that poll no longer matches, and the answer is false until the
    // app polls with 13. Before the first activity the poll has to carry 0. Without a session or a
    // poll, nothing is awaited.
    return session && poll && poll->number("session_id") == sessionId_ &&
           poll->number("id") == (session->activities.empty() ? 0 : session->activities.back().id);
}

void RemotePeer::say(const QString& text) {
    // Base64 of the UTF-8 bytes is plain ASCII, so the Latin-1 conversion loses nothing.
    post("/chats/createMessage", {{"message", QString::fromLatin1(text.toUtf8().toBase64())}});
}

void RemotePeer::bookResult() {
    // A copy of the stored score. All its fields go back, with only total_games changed, for
    // example from 4 to 5.
    test_server::Form score = account_.score(test_server::ONLINE_APP);
    score.fields["total_games"] = number(score.number("total_games") + 1);
    post("/userAccounts/updateScore", std::move(score.fields));
}

void RemotePeer::playAgain() {
    post("/sessions/resetSession");
}

void RemotePeer::leave() {
    // sessionId_ stays as it is, so later posts still name this session until create() or join()
    // sets another.
    post("/sessions/removeSession");
}

/// Adds the fields by which any of the routes knows the caller and the session.
void RemotePeer::post(const QString& route, platform::FormFields fields) {
    // The session goes out under two names. Before the first create() or join() both carry 0.
    fields.insert({{"email", account_.email},
                   {"password", account_.password},
                   {"user_id", number(id())},
                   {"app", number(test_server::ONLINE_APP)},
                   {"id", number(sessionId_)},
                   {"session_id", number(sessionId_)}});
    server_.serve(route, {std::move(fields)});
}

} // namespace fennick::tools
