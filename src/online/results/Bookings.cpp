#include "online/results/Bookings.h"

namespace fennick::online {

Bookings::Bookings(const game::PlayerSet& players, const SessionFigures& atDeal) : booked_(players.length(), false) {
    if (atDeal.size() == booked_.size() &&
        std::ranges::equal(atDeal, players.players(), {}, &SeatFigures::accountId,
                           [](const auto& player) { return player->userAccount.id; }))
        atDeal_ = atDeal;
}

bool Bookings::shownByState(const game::RanvelPlayer& player) {
    return player.userAccount.state == accounts::UserState::INACTIVE;
}

void Bookings::noteStates(const game::PlayerSet& players) {
    for (const auto& player : players.players()) {
        if (shownByState(*player))
            booked_.at(player->order) = true;
    }
}

void Bookings::noteFigures(const SessionFigures& figures) {
    for (std::size_t seat = 0; seat < std::min(atDeal_.size(), figures.size()); ++seat) {
        if (figures[seat].accountId == atDeal_[seat].accountId && figures[seat].gamesPlayed > atDeal_[seat].gamesPlayed)
            booked_[seat] = true;
    }
}

} // namespace fennick::online
