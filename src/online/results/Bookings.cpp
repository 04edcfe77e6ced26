/*
 * Gathers evidence of which seats have booked, from player states and from game counts compared
 * with those at the deal. The constructor fixes the baseline, and the note methods then only ever
 * set flags, so they may run repeatedly and in any order. The own seat is kept out of both
 * comparisons and goes through fateIn(), which weighs the count against the upload's attempts.
 */
#include "online/results/Bookings.h"

#include "accounts/UploadLedger.h"

namespace fennick::online {

OwnUpload::Fate OwnUpload::fateIn(const SessionFigures& figures) const {
    using accounts::UploadLedger;
    if (seat < 0 || seat >= std::ssize(figures) || figures[seat].accountId != accountId)
        return Fate::PENDING;
    // The account's figures here are behind the server's, and the game waits for the next sign-on.
    if (UploadLedger::instance().behind(accounts::Score::ONLINE, accountId))
        return Fate::LEFT;
    const UploadLedger::Note* note = UploadLedger::instance().find(accounts::Score::ONLINE, accountId);
    // Without a note, a single game is taken as sent: with 12 games, 11 were there before. The
    // minimum keeps 0 games from wrapping round.
    UploadLedger::Attempts attempts =
        note ? UploadLedger::attemptsOf(*note)
             : UploadLedger::Attempts{.left = true, .gamesBefore = games - std::min(games, 1U), .gamesSent = games};
    // Games that wait go up once a count has settled the attempts before them. Else every attempt of the note is the
    // upload's, and no count at the deal can show them.
    const bool waits = note && note->waiting.totalGames() != 0;
    // The baseline is only ever raised. If the record already counted 12 at the deal, 11 before
    // becomes 12, and reading 12 again proves nothing.
    if (gamesAtDeal && !waits)
        attempts.gamesBefore = std::max(attempts.gamesBefore, *gamesAtDeal);
    const UploadLedger::Finding finding = UploadLedger::findingOf(attempts, figures[seat].gamesPlayed);
    const UploadLedger::Consequence consequence = UploadLedger::consequenceOf(finding);
    // Where games wait, a settled count only clears the way for their own upload, so an attempt
    // still follows.
    if (consequence.sendsAgain || (consequence.countSettles && waits))
        return Fate::PENDING;
    return finding == UploadLedger::Finding::ARRIVED ? Fate::ARRIVED : Fate::LEFT;
}

Bookings::Bookings(const game::PlayerSet& players, const SessionFigures& atDeal, const OwnSeat& ownSeat,
                   std::uint32_t ownGames)
    : booked_(players.length(), false), ownUpload_{
                                            .seat = ownSeat.seat, .accountId = ownSeat.accountId, .games = ownGames} {
    // Accounts must match seat by seat. Otherwise the baseline stays empty, noteFigures() can
    // compare no other seat, and gamesAtDeal stays unset.
    if (atDeal.size() == booked_.size() &&
        std::ranges::equal(atDeal, players.players(), {}, &SeatFigures::accountId,
                           [](const auto& player) { return player->userAccount.id; }))
        atDeal_ = atDeal;
    if (ownSeat.seat >= 0 && ownSeat.seat < std::ssize(atDeal_) && atDeal_[ownSeat.seat].accountId == ownSeat.accountId)
        ownUpload_.gamesAtDeal = atDeal_[ownSeat.seat].gamesPlayed;
}

bool Bookings::shownByState(const game::RanvelPlayer& player) {
    return player.userAccount.state == accounts::UserState::INACTIVE;
}

void Bookings::noteStates(const game::PlayerSet& players) {
    for (const auto& player : players.players()) {
        if (player->order != ownUpload_.seat && shownByState(*player))
            noteBooked(player->order);
    }
}

void Bookings::noteFigures(const SessionFigures& figures) {
    for (std::size_t seat = 0; seat < std::min(atDeal_.size(), figures.size()); ++seat) {
        // A seat at 7 games at the deal is booked from 8 on. The own seat is signed and may be
        // negative, hence the safe comparison.
        if (std::cmp_not_equal(seat, ownUpload_.seat) && figures[seat].accountId == atDeal_[seat].accountId &&
            figures[seat].gamesPlayed > atDeal_[seat].gamesPlayed)
            booked_[seat] = true;
    }
    if (ownUpload_.settledBy(figures))
        noteBooked(ownUpload_.seat);
}

void Bookings::noteBooked(int seat) {
    // Seats outside the game are ignored, so callers need not check.
    if (seat >= 0 && seat < std::ssize(booked_))
        booked_[seat] = true;
}

bool Bookings::of(int seat) const {
    return seat >= 0 && seat < std::ssize(booked_) && booked_[seat];
}

} // namespace fennick::online
