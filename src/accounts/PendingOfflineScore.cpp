#include "accounts/PendingOfflineScore.h"

#include "accounts/Authentication.h"
#include "accounts/ScoreText.h"
#include "foundation/DateTime.h"
#include "foundation/SystemLogging.h"
#include "foundation/settings/SettingsKeys.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>

namespace fennick::accounts {

using foundation::DateTime;
using foundation::Settings;
using foundation::SettingsKeys;

namespace {

/// Calls `visit(key, counter)` for the counters of these slots and for the streaks.
void visitStoredCounters(auto& score, const std::vector<int>& slots, auto visit) {
    for (const int slot : slots) {
        const auto& keys = slot == score.monthlyIndex() ? SettingsKeys::MONTHLY_SCORE : SettingsKeys::SCORES.at(slot);
        visit(keys.totalScore, score.points[slot].total);
        visit(keys.highScore, score.points[slot].highest);
        visit(keys.totalGames, score.games[slot].total);
        visit(keys.wonGames, score.games[slot].won);
    }
    visit(SettingsKeys::CURRENT_STREAK_OF_LUCK, score.currentStreakOfLuck);
    visit(SettingsKeys::LONGEST_STREAK_OF_LUCK, score.longestStreakOfLuck);
    visit(SettingsKeys::CURRENT_STREAK_OF_BAD_LUCK, score.currentStreakOfBadLuck);
    visit(SettingsKeys::LONGEST_STREAK_OF_BAD_LUCK, score.longestStreakOfBadLuck);
}

/// One game as a record of its own, of the running month.
Score recordOf(const FinishedGame& game) {
    Score record(Score::OFFLINE);
    record.addAt(game.points, Score::slotOfPlayers(game.numPlayers), game.draw);
    return record;
}

constexpr int ALL_PLAYER_COUNTS = 0;

using Note = UploadLedger::Note;
using Finding = UploadLedger::Finding;

UploadLedger& ledger() {
    return UploadLedger::instance();
}

void log(const QString& text) {
    foundation::SystemLogging::addEntry(text, "Offline score");
}

} // namespace

PendingOfflineScore& PendingOfflineScore::instance() {
    return processWide<PendingOfflineScore>();
}

void PendingOfflineScore::instantiateAndRestoreFromDevice(int minPlayers, int maxPlayers) {
    instance() = PendingOfflineScore(minPlayers, maxPlayers);
    instance().importFromSettings();
}

PendingOfflineScore::PendingOfflineScore(int minPlayers, int maxPlayers)
    : Score(OFFLINE), numMinPlayers_(minPlayers), numMaxPlayers_(maxPlayers) {}

bool PendingOfflineScore::exportToSettings(int players) const {
    visitStoredCounters(*this, slotsOf(players), [](auto key, std::uint32_t counter) { Settings::set(key, counter); });
    Settings::set(SettingsKeys::UTC_MONTH_AND_YEAR, DateTime::convertDateToDbString(utcMonthAndYear));
    ledger().writeToSettings();
    return Settings::storeToDevice();
}

PendingOfflineScore::Booking PendingOfflineScore::book(const FinishedGame& game) {
    if (booked_.empty())
        beforeBooked_ = *this;
    addAt(game.points, slotOfPlayers(game.numPlayers), game.draw);
    Booking booking{.number = ++numBookings_, .game = game};
    booking.stored = exportToSettings(game.numPlayers);
    booked_.push_back(booking);
    unclaimed_ = booking;
    return booking;
}

Score PendingOfflineScore::without(const Booking& booking) const {
    Score rest = beforeBooked_;
    for (const Booking& other : booked_) {
        if (other.number != booking.number)
            rest.addAt(other.game.points, slotOfPlayers(other.game.numPlayers), other.game.draw);
    }
    return rest;
}

bool PendingOfflineScore::expectUpload(const UserAccount& account, const Booking* carried) {
    if (Note* open = ledger().find(OFFLINE, account.id)) {
        if (textOf(open->figures) != textOf(account.offlineScore))
            return false;
        open->answerDue = true;
        return true;
    }
    const bool credit = credit_ && credit_->accountId == account.id;
    const Score games = carried ? recordOf(carried->game) : credit ? credit_->credited : creditable();
    ledger().put({.type = OFFLINE,
                  .accountId = account.id,
                  .gamesBefore = account.offlineScore.totalGames() -
                                 std::min(account.offlineScore.totalGames(), games.totalGames()),
                  .figures = account.offlineScore,
                  .games = games,
                  .answerDue = true,
                  .booking = carried ? carried->number : 0});
    if (exportToSettings())
        return true;
    // An upload that the disk has no note of could never be settled after a restart; its games would then be on the
    // server and on the device as well. They wait on the device instead.
    ledger().erase(OFFLINE, account.id);
    exportToSettings();
    return false;
}

void PendingOfflineScore::uploadArrived(std::uint32_t accountId) {
    const Note* open = ledger().find(OFFLINE, accountId);
    if (!open)
        return;
    const Note note = *open;
    ledger().erase(OFFLINE, accountId);
    letGo(note);
    // Should this fail, the disk keeps the note of the upload, which the next sign-on settles by the figures; any
    // later store writes the record as it is now.
    exportToSettings();
}

void PendingOfflineScore::uploadUnanswered(std::uint32_t accountId) {
    if (Note* open = ledger().find(OFFLINE, accountId))
        open->answerDue = false;
}

void PendingOfflineScore::settleUpload(const UserAccount& account) {
    const Note* open = ledger().find(OFFLINE, account.id);
    if (!open || open->answerDue)
        return;
    const Note note = *open;
    ledger().erase(OFFLINE, account.id);
    const Finding finding = UploadLedger::findingOf(note, account.offlineScore);
    if (finding == Finding::UNKNOWN)
        log("The server's figures cannot tell whether they hold the games of an upload of this device");
    // No game waits in an offline note. Where its games are still to go, on top or as noted, they wait for a credit,
    // which adds them to the figures that the server holds; else they leave the record.
    if (UploadLedger::consequenceOf(finding).onTop == UploadLedger::OnTop::WAITING)
        letGo(note);
    exportToSettings();
}

void PendingOfflineScore::forgetAccount(std::uint32_t accountId) {
    if (ledger().erase(OFFLINE, accountId))
        exportToSettings();
}

Score PendingOfflineScore::creditable() const {
    Score rest = *this;
    for (const Note& note : ledger().notes()) {
        if (note.type == OFFLINE)
            rest = withoutGames(rest, note.games);
    }
    return rest;
}

void PendingOfflineScore::letGo(const Note& note) {
    const auto booked = std::ranges::find(booked_, note.booking, &Booking::number);
    if (note.booking != 0 && booked != booked_.end()) {
        // Played again without the game, the record keeps its best games and streaks exact.
        const Score rest = without(*booked);
        booked_.erase(booked);
        static_cast<Score&>(*this) = rest;
        return;
    }
    static_cast<Score&>(*this) = withoutGames(*this, note.games);
    // The bookings left no longer add up to the record.
    booked_.clear();
}

void PendingOfflineScore::importFromSettings() {
    forgetBookings();
    visitStoredCounters(*this, slotsOf(ALL_PLAYER_COUNTS),
                        [](auto key, std::uint32_t& counter) { counter = Settings::get(key); });
    utcMonthAndYear = DateTime::convertDbStringToDate(Settings::get(SettingsKeys::UTC_MONTH_AND_YEAR));
    ledger().restore(OFFLINE, *this);
}

void PendingOfflineScore::resetAndStoreToDevice() {
    forgetBookings();
    ledger().clear(OFFLINE);
    reset();
    exportToSettings();
}

void PendingOfflineScore::creditToUserAccount() {
    UserAccount& account = Authentication::userAccount();
    Score& score = account.offlineScore;
    const Score credited = creditable();
    credit_ = {.accountId = account.id, .previousScore = score, .credited = credited};
    addGames(score, credited);
}

void PendingOfflineScore::undoUserAccountScore() {
    UserAccount& account = Authentication::userAccount();
    const auto credit = std::exchange(credit_, std::nullopt);
    if (!credit || credit->accountId != account.id)
        return;
    Score& score = account.offlineScore;
    score.points = credit->previousScore.points;
    score.games = credit->previousScore.games;
    score.utcMonthAndYear = credit->previousScore.utcMonthAndYear;
    score.longestStreakOfLuck = credit->previousScore.longestStreakOfLuck;
    score.longestStreakOfBadLuck = credit->previousScore.longestStreakOfBadLuck;
}

void PendingOfflineScore::forgetBookings() {
    booked_.clear();
    unclaimed_.reset();
}

/// The monthly slot with that of this number of players, or with all for a number outside the range.
std::vector<int> PendingOfflineScore::slotsOf(int players) const {
    const bool all = players < numMinPlayers_ || players > numMaxPlayers_;
    std::vector<int> slots{monthlyIndex()};
    for (int count = numMinPlayers_; count <= numMaxPlayers_; ++count) {
        if (all || count == players)
            slots.push_back(slotOfPlayers(count));
    }
    return slots;
}

} // namespace fennick::accounts
