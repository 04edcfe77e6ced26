/*
 * Holds the state that requests and screens share: the joined session and the lobby's page, both
 * process-wide. A deal needs the players first, then takeOwnSeat(), which fixes the account that
 * plays; from then on ownAccount() and accountOfOwnSeat() answer from that note. Leaving one game
 * for the next goes through endGame(), which cuts off a reading of figures still under way.
 */
#include "online/session/Session.h"

#include "accounts/Authentication.h"
#include "online/session/SessionFiguresRequest.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>

namespace fennick::online {

namespace {

struct JoinedSession {
    std::shared_ptr<Session> session;
};

bool isActive(const std::shared_ptr<game::RanvelPlayer>& player) {
    return player->userAccount.state == accounts::UserState::ACTIVE;
}

} // namespace

SessionFigures figuresOf(const game::PlayerSet& players) {
    SessionFigures figures;
    for (const auto& player : players.players())
        figures.push_back({player->userAccount.id, player->userAccount.onlineScore.totalGames()});
    return figures;
}

std::shared_ptr<Session> Session::instance() {
    return processWide<JoinedSession>().session;
}

void Session::setInstance(std::shared_ptr<Session> session) {
    processWide<JoinedSession>().session = std::move(session);
}

// With no players at all, both started() and finished() are true, since neither finds a seat that
// contradicts it.
bool Session::started() const {
    return std::ranges::all_of(playerSet().players(), isActive);
}

bool Session::finished() const {
    return std::ranges::none_of(playerSet().players(), isActive);
}

bool Session::valid() const {
    return id > 0 && gameOptions.valid() && playerSet().length() <= gameOptions.numPlayers;
}

int Session::seed() const {
    // A negative seed would have each device shuffle by its own clock.
    constexpr std::uint32_t WITHOUT_SIGN = 0x7FFFFFFF;
    // Session 5 deals its first game from 5 * 1 = 5 and the next from 5 * 2 = 10. The product
    // wraps as unsigned, and the mask clears the top bit, so the result fits an int.
    return static_cast<int>((id * (repeats + 1)) & WITHOUT_SIGN);
}

void Session::reset() {
    id = 0;
    numSubscribedUsers = 0;
    repeats = 0;
    lastActivity = 0;
    lastMessage = 0;
    playerSet_ = make<game::PlayerSet>();
    figuresAtDeal.clear();
    endGame();
    ownSeat = {};
}

// The id, the players and lastMessage stay, so the message poll goes on behind the last one
// received, while lastActivity starts over at 0.
void Session::resetForReplay() {
    ++repeats;
    lastActivity = 0;
    figuresAtDeal.clear();
    endGame();
}

void Session::endGame() {
    // A reading runs on only while this pointer leads to it, so emptying it makes the reading
    // stale without a call to it.
    figuresAtDealReading.reset();
}

void Session::takeRecord(const Session& read) {
    id = read.id;
    gameOptions = read.gameOptions;
    // The set is shared with the session it was read into, not copied.
    playerSet_ = read.playerSet_;
    // Must come before the new figures are set: a reading still running for the old game would
    // otherwise count as current and could overwrite them.
    endGame();
    setFiguresAtDeal(*this, figuresOf(*playerSet_));
}

bool OwnSeat::signedOn() const {
    const accounts::UserAccount& account = accounts::Authentication::userAccount();
    // The generation is compared as well as the id, so the same account with a new generation no
    // longer counts as the one that was dealt in.
    return seat >= 0 && account.id == accountId && account.generation() == generation;
}

void Session::takeOwnSeat() {
    const accounts::UserAccount& account = accounts::Authentication::userAccount();
    ownSeat = {.seat = playerSet().indexOf(account.id), .accountId = account.id, .generation = account.generation()};
}

accounts::UserAccount* Session::ownAccount() const {
    return ownSeat.signedOn() ? &accounts::Authentication::userAccount() : nullptr;
}

const accounts::UserAccount* Session::accountOfOwnSeat() const {
    if (const accounts::UserAccount* account = ownAccount())
        return account;
    const game::RanvelPlayer* player = playerSet().getPlayerAt(ownSeat.seat);
    return player ? &player->userAccount : nullptr;
}

SessionSet& SessionSet::instance() {
    return processWide<SessionSet>();
}

void SessionSet::addSession(std::shared_ptr<Session> session) {
    sessions.push_back(std::move(session));
    paginator.visibleResults = static_cast<std::uint32_t>(sessions.size());
}

std::shared_ptr<Session> SessionSet::getSessionAt(int index) const {
    return index >= 0 && index < std::ssize(sessions) ? sessions[index] : nullptr;
}

int SessionSet::indexOf(std::uint32_t id) const {
    // The projection reaches through each pointer to the session's id, so the list must hold no
    // null; addSession() does not check for one.
    const auto found = std::ranges::find(sessions, id, &Session::id);
    return found == sessions.end() ? -1 : static_cast<int>(found - sessions.begin());
}

std::shared_ptr<Session> SessionSet::ownSession() const {
    const auto own = std::ranges::find_if(sessions, [](const auto& each) { return each->playerSet().myIndex() >= 0; });
    return own == sessions.end() ? nullptr : *own;
}

void SessionSet::sort() {
    std::ranges::sort(sessions, {}, &Session::id);
}

} // namespace fennick::online
