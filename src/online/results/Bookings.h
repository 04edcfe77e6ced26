#pragma once

// What this device knows of who has booked the online game just played. The server marks a player inactive when the
// score arrives, but the player's reset for the next game makes it active again; the games that the session record
// counts for the player stay. So another seat has booked once it has been seen inactive, or once the record counts
// more games for it than it did at the deal. Neither fact is ever withdrawn.
//
// This device's own seat is judged by the server's count of its account's games alone (OwnUpload): a copy of an
// earlier score of the seat that the server acted on late leaves it inactive through a later game, whose upload that
// state would take for arrived. The seat counts as booked too once the count leaves its games to the next sign-on.

#include "online/session/Session.h"

namespace fennick::online {

/// This device's upload of the game, as the session record's count of its account's games tells of it. The count is
/// judged as it is for the note of the account's online games (accounts::UploadLedger::findingOf()), or, without a
/// note, say since its arrival has let it go, by the games that the upload sends. Where the record's count at the deal
/// is known, it counts no attempt of the upload: a server that already counted as many then cannot show that it holds
/// the upload.
struct OwnUpload {
    int seat = game::INDEX_OUT_OF_RANGE;
    std::uint32_t accountId = 0;
    /// What the account counts once the server holds the upload.
    std::uint32_t games = 0;
    /// What the record counted for the account at the deal, if that is known.
    std::optional<std::uint32_t> gamesAtDeal;

    enum class Fate {
        /// An attempt is to follow, or figures that do not name the seat's account tell nothing.
        PENDING,
        ARRIVED,
        /// No attempt follows, though the server may not hold the upload: its games are let go as nobody can tell
        /// whether they are there, or left to the next sign-on of the account, since this device's figures would
        /// replace games played elsewhere.
        LEFT,
    };

    [[nodiscard]] Fate fateIn(const SessionFigures& figures) const;
    /// Whether the figures show that no attempt of the upload is to follow.
    [[nodiscard]] bool settledBy(const SessionFigures& figures) const { return fateIn(figures) != Fate::PENDING; }
};

class Bookings {
public:
    /// With the figures of the seats at the deal; figures that do not name these players are of no use. `ownGames` is
    /// what the own seat's account counts once the server holds its upload.
    Bookings(const game::PlayerSet& players, const SessionFigures& atDeal, const OwnSeat& ownSeat,
             std::uint32_t ownGames);

    /// Whether the state of the player, as a reply of the server has just left it, shows the seat booked: nothing else
    /// makes another player inactive between the deal and the player's own reset.
    [[nodiscard]] static bool shownByState(const game::RanvelPlayer& player);

    /// The states of the players, as a reply of the server has just left them. They tell nothing of the own seat.
    void noteStates(const game::PlayerSet& players);
    void noteFigures(const SessionFigures& figures);
    /// A seat whose score is known to have arrived by other means, such as the answer to its upload.
    void noteBooked(int seat);

    /// False for a seat that the game did not have.
    [[nodiscard]] bool of(int seat) const;
    [[nodiscard]] bool all() const { return std::ranges::all_of(booked_, std::identity()); }
    [[nodiscard]] const OwnUpload& ownUpload() const { return ownUpload_; }

private:
    std::vector<bool> booked_;
    /// Empty where they are unknown.
    SessionFigures atDeal_;
    OwnUpload ownUpload_;
};

} // namespace fennick::online
