/*
 * Turns each reply into a commit in two steps. A handler takes what it needs from reader_ and
 * returns a closure over those values; the model changes only when that closure runs, and no
 * closure goes back to the reader. Where one holds a reference to the caller's session or figures,
 * that object must outlive it. readRecord() builds a detached session for both the list and the
 * single lookup.
 */
#include "online/session/SessionResponse.h"

#include "accounts/Authentication.h"
#include "accounts/routes/ScoreBlock.h"
#include "accounts/routes/UserAccountResponse.h"
#include "online/session/OnlineRanvelPlayer.h"

namespace fennick::online {

using accounts::ScoreBlock;
using accounts::UserState;
using game::GameOptions;
using server::Commit;
using server::Outcome;
using AccountKeys = accounts::UserAccountResponse;

namespace {

constexpr auto COMPLETE = Outcome::RESPONSE_COMPLETE;

} // namespace

Commit SessionResponse::handleCreateSessionResponse(const GameOptions& optionsSent) {
    if (reader_.isError())
        return server::ending(Outcome::RESPONSE_ERROR);
    // The id is read now, the signed-in account only when the commit runs. An id of 0 counts as a
    // refusal even without an error, and the current session stays.
    return [id = reader_.getUnsigned(ID), optionsSent] {
        if (id == 0)
            return Outcome::RESPONSE_ERROR;
        const auto session = make<Session>();
        session->id = id;
        session->gameOptions = optionsSent;
        session->playerSet().addItem(make<OnlineRanvelPlayer>(accounts::Authentication::userAccount().id));
        // Set last, so that the current session already has its id, options and first player.
        Session::setInstance(session);
        return COMPLETE;
    };
}

Commit SessionResponse::handleGetPendingSessionsResponse(std::uint32_t resultsPerPage) {
    if (reader_.isError()) {
        // A failed listing still completes: it empties the list instead of ending in an error.
        return [] {
            SessionSet::instance() = {};
            return COMPLETE;
        };
    }

    SessionSet page;
    reader_.readPaging(page.paginator);
    auto rows = reader_.readRecords([this](int index) { return readRecord(index); }, resultsPerPage);
    return [page = std::move(page), rows = std::move(rows)]() mutable {
        std::uint32_t position = page.paginator.firstResult;
        for (const auto& session : rows) {
            // Positions count invalid rows too, so the increment comes before the validity check.
            // With firstResult 11 and currentResult 13 the third row is the own one; a
            // currentResult of 0 marks none, even if firstResult is 0 as well.
            const bool own = position++ == page.paginator.currentResult && page.paginator.currentResult > 0;
            if (!session->valid())
                continue;
            page.addSession(session);
            // A session already joined is not replaced by the listed one.
            if (own && !Session::joined()) {
                // readRecord() sets no number of subscribers, so the seats it has read give it.
                session->numSubscribedUsers = session->playerSet().length();
                Session::setInstance(session);
            }
        }
        SessionSet::instance() = std::move(page);
        return COMPLETE;
    };
}

Commit SessionResponse::handleGetSessionResponse(Session& session) {
    // Null stands for a refusal, so that the commit runs then too and resets the session.
    const auto read = reader_.isError() ? nullptr : readRecord(server::ResponseReader::PLAIN);
    return [&session, read] {
        session.reset();
        if (!read || !read->valid())
            return Outcome::RESPONSE_ERROR;
        session.takeRecord(*read);
        return COMPLETE;
    };
}

/// A record of another session, or of none, counts as a refusal: this one is gone.
Commit SessionResponse::handleGetSessionFiguresResponse(const Session& session, SessionFigures& figures,
                                                        bool* everyoneActive) {
    if (reader_.isError() || reader_.getUnsigned(ID) != session.id)
        return server::ending(Outcome::RESPONSE_ERROR);

    SessionFigures read;
    bool allActive = true;
    for (int slot = 0; slot < GameOptions::MAX_PLAYERS; ++slot) {
        const QString prefix = u"player%1 "_qs.arg(slot);
        // Free slots are skipped, so the figures close up: with slots 0 and 2 taken, read gets two
        // entries. With none taken, allActive stays true.
        if (const std::uint32_t accountId = reader_.getUnsigned(prefix + ID)) {
            allActive = allActive && UserState{reader_.getInteger(prefix + AccountKeys::STATE)} == UserState::ACTIVE;
            read.push_back({accountId, reader_.getUnsigned(prefix + ScoreBlock::TOTAL_GAMES)});
        }
    }
    return [&figures, everyoneActive, read, allActive] {
        figures = read;
        if (everyoneActive)
            *everyoneActive = allActive;
        return COMPLETE;
    };
}

Commit SessionResponse::handleGetUserStatesResponse(const Session& session) {
    if (reader_.isError())
        return server::ending(Outcome::RESPONSE_ERROR);

    std::vector<UserState> states;
    for (int seat = 0; seat < session.playerSet().length(); ++seat)
        states.push_back(UserState{reader_.getInteger(AccountKeys::STATE, seat)});
    return [&session, states] {
        for (const auto& player : session.playerSet().players()) {
            // The set may have grown since the states were read: with 3 states, a player of order
            // 3 keeps the state it had.
            if (player->order < std::ssize(states))
                player->userAccount.state = states[player->order];
        }
        return COMPLETE;
    };
}

Commit SessionResponse::handleRemoveSessionResponse(Session& session) {
    const std::uint32_t id = reader_.isError() ? 0 : reader_.getUnsigned(ID);
    return [&session, id] {
        session.reset();
        // Written after the reset, so that the reply's id is what remains; an error leaves 0.
        session.id = id;
        return COMPLETE;
    };
}

Commit SessionResponse::handleResetSessionResponse(Session& session) {
    const std::uint32_t id = reader_.isError() ? 0 : reader_.getUnsigned(ID);
    return [&session, id] {
        session.resetForReplay();
        // The session is reset for replay even after an error, but a missing id is not stored,
        // unlike on removal.
        if (id > 0)
            session.id = id;
        return COMPLETE;
    };
}

Commit SessionResponse::handleSubscribeToSessionResponse() {
    if (reader_.isError())
        return server::ending(Outcome::RESPONSE_ERROR);
    // An id of 0 counts as not subscribed, even in a reply without an error.
    return server::ending(server::outcomeOf(reader_.getUnsigned(ID) > 0));
}

/// The lines behind the options are of no use here, and the search for the next record passes over them.
std::shared_ptr<Session> SessionResponse::readRecord(int index) {
    // Validity is not judged here: both callers ask valid() before they use the record.
    auto session = make<Session>();
    session->id = reader_.getUnsigned(ID, index);
    for (int slot = 0; slot < GameOptions::MAX_PLAYERS; ++slot)
        readSlot(*session, slot, index);
    readOptions(session->gameOptions, index);
    return session;
}

void SessionResponse::readSlot(Session& session, int slot, int index) {
    // For slot 1 the prefix makes the key "player1 id"; index picks the record.
    const QString prefix = u"player%1 "_qs.arg(slot);
    const std::uint32_t accountId = reader_.getUnsigned(prefix + ID, index);
    if (accountId == 0)
        return;

    const auto player = make<OnlineRanvelPlayer>(accountId);
    accounts::UserAccount& account = player->userAccount;
    account.state = UserState{reader_.getInteger(prefix + AccountKeys::STATE, index)};
    AccountKeys::readNames(reader_, account, prefix, index);

    // The visits below pair each key with its counter, and this fills the counter from the record
    // at index.
    const auto read = [&](const QString& key, std::uint32_t& counter) { counter = reader_.getUnsigned(key, index); };
    accounts::Score& score = account.onlineScore;
    ScoreBlock::visitSlot(score.points.front(), score.games.front(), read, prefix);
    ScoreBlock::visitStreaks(score, read, prefix);
    session.playerSet().addItem(player);
}

void SessionResponse::readOptions(GameOptions& options, int index) {
    const auto count = [&](const char* key) { return static_cast<int>(reader_.getUnsigned(key, index)); };
    options.numPlayers = count(NUMBER_OF_PLAYERS);
    options.numReserveCards = count(NUMBER_OF_RESERVE_CARDS);
    options.descendingSequences = reader_.getFlag(DESCENDING_SEQUENCES, index);
    options.placingJokerOnTopOfJoker = reader_.getFlag(PLACING_JOKER_ON_TOP_OF_JOKER, index);
    options.kingAsJoker = reader_.getFlag(KING_AS_JOKER, index);
    options.numCardsPerHand = count(NUMBER_OF_CARDS);
}

} // namespace fennick::online
