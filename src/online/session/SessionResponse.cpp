#include "online/session/SessionResponse.h"

#include "accounts/Authentication.h"
#include "accounts/routes/ScoreBlock.h"
#include "accounts/routes/UserAccountResponse.h"
#include "online/session/OnlineRanvelPlayer.h"

#include <algorithm>

namespace fennick::online {

using accounts::ScoreBlock;
using accounts::UserState;
using game::GameOptions;
using AccountKeys = accounts::UserAccountResponse;

bool SessionResponse::handleCreateSessionResponse(const GameOptions& optionsSent) {
    const auto session = make<Session>();
    session->id = reader_.getUnsigned(ID);
    if (session->id == 0)
        return false;
    session->gameOptions = optionsSent;
    session->playerSet().addItem(make<OnlineRanvelPlayer>(accounts::Authentication::userAccount().id));
    Session::setInstance(session);
    return true;
}

void SessionResponse::handleGetPendingSessionsResponse() {
    SessionSet& page = SessionSet::instance() = {};
    if (reader_.isError())
        return;

    reader_.readPaging(page.paginator);
    const auto rows = reader_.readRecords([this](int index) {
        auto session = make<Session>();
        readRecord(*session, index);
        return session;
    });

    Session::setInstance(nullptr);
    std::uint32_t position = page.paginator.firstResult;
    for (const auto& session : rows) {
        const bool own = position++ == page.paginator.currentResult && page.paginator.currentResult > 0;
        if (!session->valid())
            continue;
        page.addSession(session);
        if (own) {
            session->numSubscribedUsers = session->playerSet().length();
            Session::setInstance(session);
        }
    }
}

bool SessionResponse::handleGetSessionResponse(Session& session) {
    const GameOptions lastOptions = session.gameOptions;
    session.reset();
    readRecord(session, server::ResponseReader::PLAIN);
    if (session.valid())
        return true;
    session.reset();
    session.gameOptions = lastOptions;
    return false;
}

bool SessionResponse::handleGetUserStatesResponse(const Session& session) {
    if (reader_.isError())
        return false;

    std::vector<std::optional<std::int32_t>> states;
    for (int seat = 0; seat < session.playerSet().length(); ++seat)
        states.push_back(reader_.getInteger(AccountKeys::STATE, seat));
    // A reply that tells of nobody does not mean that everybody has left.
    if (std::ranges::any_of(states, [](const auto& state) { return state.has_value(); })) {
        for (const auto& player : session.playerSet().players())
            player->userAccount.state = UserState{states[player->order].value_or(0)};
    }
    return true;
}

void SessionResponse::handleRemoveSessionResponse(Session& session) {
    session.reset();
    session.id = reader_.getUnsigned(ID);
}

void SessionResponse::handleResetSessionResponse(Session& session) {
    session.resetForReplay();
    if (const std::uint32_t id = reader_.getUnsigned(ID); id > 0)
        session.id = id;
}

/// The lines behind the options are of no use here, and the search for the next record passes over them.
void SessionResponse::readRecord(Session& session, int index) {
    session.id = reader_.getUnsigned(ID, index);
    for (int slot = 0; slot < GameOptions::MAX_PLAYERS; ++slot)
        readSlot(session, slot, index);
    readOptions(session.gameOptions, index);
}

void SessionResponse::readSlot(Session& session, int slot, int index) {
    const QString prefix = u"player%1 "_qs.arg(slot);
    const std::uint32_t accountId = reader_.getUnsigned(prefix + ID, index);
    if (accountId == 0)
        return;

    const auto player = make<OnlineRanvelPlayer>(accountId);
    accounts::UserAccount& account = player->userAccount;
    account.state = UserState{reader_.getInteger(prefix + AccountKeys::STATE, index).value_or(0)};
    account.firstName = reader_.getKeyValue(prefix + AccountKeys::FIRST_NAME, index);
    account.lastName = reader_.getKeyValue(prefix + AccountKeys::LAST_NAME, index);
    account.userName = reader_.getKeyValue(prefix + AccountKeys::USER_NAME, index);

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
