#pragma once

// What this device knows of who has booked the online game just played. The server marks a player inactive when the
// score arrives, but the player's reset for the next game makes it active again; the games that the session record
// counts for the player stay. So a seat has booked once it has been seen inactive, or once the record counts more
// games for it than it did at the deal. Neither fact is ever withdrawn.

#include "online/session/Session.h"

namespace fennick::online {

class Bookings {
public:
    /// With the figures of the seats at the deal; figures that do not name these players are of no use.
    Bookings(const game::PlayerSet& players, const SessionFigures& atDeal);

    /// Whether the state of the player, as a reply of the server has just left it, shows the seat booked: nothing else
    /// makes a player inactive between the deal and the player's own reset.
    [[nodiscard]] static bool shownByState(const game::RanvelPlayer& player);

    /// The states of the players, as a reply of the server has just left them.
    void noteStates(const game::PlayerSet& players);
    void noteFigures(const SessionFigures& figures);
    /// A seat whose score is known to have arrived by other means, such as the answer to its upload.
    void noteBooked(int seat) { booked_.at(seat) = true; }

    [[nodiscard]] bool of(int seat) const { return booked_.at(seat); }
    [[nodiscard]] bool all() const { return std::ranges::all_of(booked_, std::identity()); }

private:
    std::vector<bool> booked_;
    /// Empty where they are unknown.
    SessionFigures atDeal_;
};

} // namespace fennick::online
