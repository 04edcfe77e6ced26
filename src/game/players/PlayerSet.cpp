/*
 * Keeps the players in seat order and derives from their flags and piles who moves, what follows a
 * move, who starts and who has won. The running game's set is reached through instance() and
 * replaced as a whole by instantiate(). The starter is chosen by the top stock cards, so those
 * piles have to be dealt first. Dealing them is a chain in which this set and the players call
 * each other from seat to seat.
 */
#include "game/players/PlayerSet.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "game/GameOptions.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>

namespace fennick::game {

namespace {

struct RunningPlayers {
    std::shared_ptr<PlayerSet> set = make<PlayerSet>();
};

int numReserveCardsOf(const std::shared_ptr<RanvelPlayer>& player) {
    return player->repository.reserve.numCards();
}

/// The greatest key starts. With descending piles a high card is as easy to play as a low one, so the middle counts.
int starterKeyOf(const std::shared_ptr<RanvelPlayer>& player) {
    constexpr int MIDDLE_RANK = Card::RANK_OF_SEVEN;
    const auto& options = GameOptions::instance();
    // Needs a stock pile that is not empty, because the top card is read without a test.
    const int rank = player->repository.reserve.getCardAtTop()->rank();
    if (!options.descendingSequences)
        return rank;
    // A remainder and not a mirror for piles of 13: every device of an online game has to choose the same starter.
    if (!options.kingAsJoker)
        return rank % MIDDLE_RANK;
    // From the seven up, the distance to the king counts: the seven gives 6, the queen 1 and the
    // king 0.
    return rank < MIDDLE_RANK ? rank : Card::RANK_OF_KING - rank;
}

} // namespace

PlayerSet::PlayerSet(const Players& players) {
    for (const auto& player : players)
        addItem(player);
}

PlayerSet& PlayerSet::instance() {
    return *processWide<RunningPlayers>().set;
}

PlayerSet& PlayerSet::instantiate(const Players& players) {
    // References taken from instance() before this belong to the former set, and so do the
    // listeners added to it.
    processWide<RunningPlayers>().set = make<PlayerSet>(players);
    return instance();
}

void PlayerSet::addItem(std::shared_ptr<RanvelPlayer> player) {
    // Set before the push, so the first player gets 0 and `order` equals the index in players_.
    player->order = length();
    players_.push_back(std::move(player));
}

RanvelPlayer* PlayerSet::getPlayerAt(int seat) const {
    return seat >= 0 && seat < length() ? players_[seat].get() : nullptr;
}

RanvelPlayer* PlayerSet::getSubsequentPlayerAt(int seat) const {
    // The last seat leads back to the first: with 3 seats, 2 is followed by 0.
    return getPlayerAt(seat + 1 == length() ? 0 : seat + 1);
}

int PlayerSet::indexOf(quint32 accountId) const {
    const auto found =
        std::ranges::find(players_, accountId, [](const auto& player) { return player->userAccount.id; });
    return found == players_.end() ? INDEX_OUT_OF_RANGE : static_cast<int>(found - players_.begin());
}

int PlayerSet::myIndex() const {
    return indexOf(accounts::Authentication::userAccount().id);
}

QString PlayerSet::externalNameOf(int seat) const {
    const auto* player = getPlayerAt(seat);
    if (!player)
        return {};
    return seat == myIndex() ? translate("Me") : player->userAccount.externalName();
}

RanvelPlayer* PlayerSet::activePlayer() const {
    const auto found = std::ranges::find_if(players_, &Player::isActive);
    return found == players_.end() ? nullptr : found->get();
}

void PlayerSet::setActivePlayer(const Player& player) {
    // Writes every flag, so the former player loses the turn in the same pass.
    for (const auto& each : players_)
        each->isActive = each->order == player.order;
}

void PlayerSet::activateNextPlayer() {
    setActivePlayer(*getSubsequentPlayerAt(activePlayer()->order));
}

NextStep PlayerSet::nextStep(const std::optional<Move>& shown) const {
    // Tested before the hand: a discard that empties the hand passes the turn on and does not
    // refill it.
    if (shown && shown->endsTurn())
        return NextStep::NEXT_TURN;
    const PlayerRepository& piles = activePlayer()->repository;
    if (piles.reserve.empty())
        return NextStep::GAME_OVER;
    return piles.handCards.empty() ? NextStep::REFILL_HAND : NextStep::SAME_PLAYER;
}

void PlayerSet::startFillingReserveOfNextPlayerIfEmpty(int seat) {
    auto& next = *getSubsequentPlayerAt(seat);
    // The chain ends at the first filled pile. If seat 0 of 3 begins, seats 1 and 2 follow, and
    // then seat 0 is found filled and the event goes out.
    if (next.repository.reserve.empty())
        next.fillReserveFromTalon();
    else
        dispatchEvent(GameEvent::GAME_IS_READY);
}

void PlayerSet::determinePlayerWhoStarts() {
    // Among equal keys the first seat wins. The set must not be empty, since the result is
    // dereferenced at once.
    const auto& starter = **std::ranges::max_element(players_, {}, starterKeyOf);
    setActivePlayer(starter);
    playerWhoStarts = starter.order;
}

RanvelPlayer* PlayerSet::determinePlayerWhoWon() const {
    const auto best = std::ranges::min_element(players_, {}, numReserveCardsOf);
    // Stock piles of 3, 1 and 5 cards make seat 1 the winner; 1, 1 and 5 are a draw.
    if (best == players_.end() || std::ranges::count(players_, numReserveCardsOf(*best), numReserveCardsOf) > 1)
        return nullptr;
    return best->get();
}

int PlayerSet::determineActualPointsAt(int seat, const RanvelPlayer* winner) const {
    if (!winner || winner->order != seat)
        return 0;
    int points = POINTS_PER_WIN;
    // The winner's own pile adds nothing. With 0, 4 and 7 cards left, the winner gets 5 + 4 + 7 =
    // 16 points.
    for (const auto& player : players_)
        points += numReserveCardsOf(player) - winner->repository.reserve.numCards();
    return points;
}

accounts::FinishedGame PlayerSet::resultOf(int seat) const {
    // In a draw each seat gets 0 points; a loser gets 0 too, so only `draw` tells the two apart.
    const RanvelPlayer* winner = determinePlayerWhoWon();
    return {.numPlayers = length(),
            .points = static_cast<std::uint32_t>(determineActualPointsAt(seat, winner)),
            .draw = winner == nullptr};
}

void PlayerSet::resetCardsAndDecks() {
    for (const auto& player : players_)
        player->repository.reset();
}

void PlayerSet::sortHandCards() {
    for (const auto& player : players_)
        player->repository.handCards.sort();
}

} // namespace fennick::game
