/*
 * Builds the form for each session route and pairs it with the decoder that reads its reply.
 * Requests call one submit method per attempt; the decoder runs when the reply is there and hands
 * it to a SessionResponse, which works on the objects passed in here. Those are mostly captured by
 * reference, so they must still exist at that time.
 */
#include "online/session/SessionConnection.h"

#include "accounts/Authentication.h"
#include "foundation/appearance/AppAppearance.h"
#include "online/session/SessionResponse.h"

namespace fennick::online {

using server::FormFields;
using server::ResponseReader;
using Response = SessionResponse;

namespace {

FormFields::value_type appField() {
    return {"app", QString::number(foundation::AppAppearance::onlineId())};
}

// Without a joined session the id is sent as 0, which the model uses for none.
FormFields::value_type idField(const Session* session) {
    return {Response::ID, QString::number(session ? session->id : 0)};
}

} // namespace

FormFields::value_type callerField() {
    return {"user_id", QString::number(accounts::Authentication::userAccount().id)};
}

void SessionConnection::submitCreateSession() {
    // The options are read from the settings once and captured by value. The reply is then handled
    // with the very options that were sent, even if the user changes the settings while the
    // request is under way.
    const auto options = game::GameOptions::fromSettings(true);
    FormFields fields{
        callerField(),
        appField(),
        {Response::NUMBER_OF_PLAYERS, QString::number(options.numPlayers)},
        {Response::NUMBER_OF_RESERVE_CARDS, QString::number(options.numReserveCards)},
        {Response::DESCENDING_SEQUENCES, QString::number(bool2Int(options.descendingSequences))},
        {Response::PLACING_JOKER_ON_TOP_OF_JOKER, QString::number(bool2Int(options.placingJokerOnTopOfJoker))},
        {Response::KING_AS_JOKER, QString::number(bool2Int(options.kingAsJoker))},
        {Response::NUMBER_OF_CARDS, QString::number(options.numCardsPerHand)}};
    submitRequest(ROUTE_CREATE_SESSION, std::move(fields),
                  [options](ResponseReader& reader) { return Response(reader).handleCreateSessionResponse(options); });
}

void SessionConnection::submitGetPendingSessions(const server::Paging& paging) {
    FormFields fields = pagingFields(paging);
    // The paging fields are there first, and these three join them. The id comes from the joined
    // session, and is 0 while the user is in none.
    fields.insert({idField(Session::instance().get()), callerField(), appField()});
    // Only the page size is captured, as a copy, so the caller's paging may change or go before
    // the reply comes. The request for the lobby passes the shared paginator, and the arrival
    // check of a new session passes a temporary.
    submitRequest(ROUTE_GET_PENDING_SESSIONS, std::move(fields),
                  [resultsPerPage = paging.resultsPerPage](ResponseReader& reader) {
                      return Response(reader).handleGetPendingSessionsResponse(resultsPerPage);
                  });
}

// Reads into the session it is given, in contrast to submitGetSessionFigures(), which asks the
// same route but takes the session as const and so leaves its players alone.
void SessionConnection::submitGetSession(Session& session) {
    submitRequest(ROUTE_GET_SESSION, {idField(&session), appField()},
                  [&session](ResponseReader& reader) { return Response(reader).handleGetSessionResponse(session); });
}

void SessionConnection::submitGetSessionFigures(const Session& session, SessionFigures& figures, bool* everyoneActive) {
    // Besides the session, `figures` and the target of `everyoneActive` have to live until the
    // reply has been handled. The pointer may be null, as in the check for a taken seat, which
    // needs the accounts alone.
    submitRequest(ROUTE_GET_SESSION, {idField(&session), appField()},
                  [&session, &figures, everyoneActive](ResponseReader& reader) {
                      return Response(reader).handleGetSessionFiguresResponse(session, figures, everyoneActive);
                  });
}

void SessionConnection::submitGetUserStates(const Session& session) {
    submitRequest(ROUTE_GET_USER_STATES, {idField(&session)},
                  [&session](ResponseReader& reader) { return Response(reader).handleGetUserStatesResponse(session); });
}

void SessionConnection::submitRemoveSession(Session& session) {
    submitRequest(ROUTE_REMOVE_SESSION, {idField(&session)},
                  [&session](ResponseReader& reader) { return Response(reader).handleRemoveSessionResponse(session); });
}

void SessionConnection::submitResetSession(Session& session) {
    submitRequest(ROUTE_RESET_SESSION, {callerField(), idField(&session)},
                  [&session](ResponseReader& reader) { return Response(reader).handleResetSessionResponse(session); });
}

// The decoder captures nothing, so a reply has no session to write to; the new seat shows up in
// the model when the record is read.
void SessionConnection::submitSubscribeToSession(const Session& session) {
    submitRequest(ROUTE_SUBSCRIBE_TO_SESSION, {callerField(), idField(&session)},
                  [](ResponseReader& reader) { return Response(reader).handleSubscribeToSessionResponse(); });
}

} // namespace fennick::online
