#include "accounts/PendingOfflineScore.h"

#include "accounts/Authentication.h"
#include "accounts/ScoreText.h"
#include "foundation/DateTime.h"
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

/// The record without the counters of these games, which it holds. The best game and the streaks cannot be taken
/// apart: they stay as they are until a slot is left without games, and a record left without any starts afresh. The
/// month's counters go only if both count the same month: the record's month has started anew since otherwise.
Score withoutGames(Score record, const Score& games) {
    const int month = record.monthlyIndex();
    for (int slot = 0; slot <= month; ++slot) {
        if (slot == month && record.utcMonthAndYear != games.utcMonthAndYear)
            continue;
        Games& played = record.games[slot];
        Points& points = record.points[slot];
        played.total -= std::min(played.total, games.games[slot].total);
        played.won -= std::min(played.won, games.games[slot].won);
        played.won = std::min(played.won, played.total);
        points.total -= std::min(points.total, games.points[slot].total);
        if (played.total == 0) {
            played = {};
            points = {};
        }
    }
    if (record.totalGames() == 0)
        record.reset();
    return record;
}

constexpr int ALL_PLAYER_COUNTS = 0;

constexpr QChar NOTE_SEPARATOR = u'|';
constexpr QChar PART_SEPARATOR = u';';
/// Leads the stored notes. Without it the key holds one note in the form of earlier versions, whose last part is the
/// record as it was to become, not the games carried.
const QString NOTES_FORMAT = "2";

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
    Settings::set(SettingsKeys::SCORE_UPLOAD, uploadsText());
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
    const QString sent = textOf(account.offlineScore);
    if (const auto open = uploadOf(account.id); open != uploads_.end()) {
        if (open->sent != sent)
            return false;
        open->answerDue = true;
        return true;
    }
    const bool credit = credit_ && credit_->accountId == account.id;
    const Score games = carried ? recordOf(carried->game) : credit ? credit_->credited : creditable();
    uploads_.push_back(
        {.accountId = account.id, .sent = sent, .carried = games, .booking = carried ? carried->number : 0});
    if (exportToSettings())
        return true;
    // An upload that the disk has no note of could never be settled after a restart; its games would then be on the
    // server and on the device as well. They wait on the device instead.
    uploads_.pop_back();
    exportToSettings();
    return false;
}

void PendingOfflineScore::uploadArrived(std::uint32_t accountId) {
    const auto open = uploadOf(accountId);
    if (open == uploads_.end())
        return;
    const Upload upload = *open;
    uploads_.erase(open);
    letGo(upload);
    // Should this fail, the disk keeps the note of the upload, which the next sign-on settles by the figures; any
    // later store writes the record as it is now.
    exportToSettings();
}

void PendingOfflineScore::uploadUnanswered(std::uint32_t accountId) {
    if (const auto open = uploadOf(accountId); open != uploads_.end())
        open->answerDue = false;
}

void PendingOfflineScore::settleUpload(const UserAccount& account) {
    const auto open = uploadOf(account.id);
    if (open == uploads_.end() || open->answerDue)
        return;
    const Upload upload = *open;
    uploads_.erase(open);
    if (textOf(account.offlineScore) == upload.sent)
        letGo(upload);
    exportToSettings();
}

void PendingOfflineScore::forgetAccount(std::uint32_t accountId) {
    if (std::erase_if(uploads_, [accountId](const Upload& upload) { return upload.accountId == accountId; }) != 0)
        exportToSettings();
}

Score PendingOfflineScore::creditable() const {
    Score rest = *this;
    for (const Upload& upload : uploads_)
        rest = withoutGames(rest, upload.carried);
    return rest;
}

std::vector<PendingOfflineScore::Upload>::iterator PendingOfflineScore::uploadOf(std::uint32_t accountId) {
    return std::ranges::find(uploads_, accountId, &Upload::accountId);
}

void PendingOfflineScore::letGo(const Upload& upload) {
    const auto booked = std::ranges::find(booked_, upload.booking, &Booking::number);
    if (upload.booking != 0 && booked != booked_.end()) {
        // Played again without the game, the record keeps its best games and streaks exact.
        const Score rest = without(*booked);
        booked_.erase(booked);
        static_cast<Score&>(*this) = rest;
        return;
    }
    static_cast<Score&>(*this) = withoutGames(*this, upload.carried);
    // The bookings left no longer add up to the record.
    booked_.clear();
}

QString PendingOfflineScore::uploadsText() const {
    if (uploads_.empty())
        return {};
    QStringList notes{NOTES_FORMAT};
    for (const Upload& upload : uploads_)
        notes << QStringList{QString::number(upload.accountId), upload.sent, textOf(upload.carried)}.join(
            PART_SEPARATOR);
    return notes.join(NOTE_SEPARATOR);
}

/// Reads the notes after the record, from which those of earlier versions take their games. A note that does not read
/// whole, or a second one of an account, is left out.
void PendingOfflineScore::importUploads(const QString& text) {
    uploads_.clear();
    QStringList notes = text.split(NOTE_SEPARATOR);
    const bool earlier = notes.size() == 1;
    if (!earlier && notes.takeFirst() != NOTES_FORMAT)
        return;
    for (const QString& note : notes) {
        const QStringList parts = note.split(PART_SEPARATOR);
        bool isNumber = false;
        const std::uint32_t accountId = parts.value(0).toUInt(&isNumber);
        const std::optional<Score> games = scoreOf(parts.value(2), OFFLINE);
        if (parts.size() != 3 || !isNumber || !scoreOf(parts[1], OFFLINE) || !games ||
            uploadOf(accountId) != uploads_.end())
            continue;
        uploads_.push_back({.accountId = accountId,
                            .sent = parts[1],
                            .carried = earlier ? withoutGames(*this, *games) : *games,
                            .answerDue = false});
    }
}

void PendingOfflineScore::importFromSettings() {
    forgetBookings();
    visitStoredCounters(*this, slotsOf(ALL_PLAYER_COUNTS),
                        [](auto key, std::uint32_t& counter) { counter = Settings::get(key); });
    utcMonthAndYear = DateTime::convertDbStringToDate(Settings::get(SettingsKeys::UTC_MONTH_AND_YEAR));
    importUploads(Settings::get(SettingsKeys::SCORE_UPLOAD));
}

void PendingOfflineScore::resetAndStoreToDevice() {
    forgetBookings();
    uploads_.clear();
    reset();
    exportToSettings();
}

void PendingOfflineScore::creditToUserAccount() {
    UserAccount& account = Authentication::userAccount();
    Score& score = account.offlineScore;
    const Score credited = creditable();
    credit_ = {.accountId = account.id, .previousScore = score, .credited = credited};
    for (const int slot : slotsOf(ALL_PLAYER_COUNTS)) {
        if (slot == monthlyIndex()) {
            if (!credited.countsCurrentMonth())
                continue;
            score.enterCurrentMonth();
        }
        score.points[slot].add(credited.points[slot]);
        score.games[slot].add(credited.games[slot]);
    }
    score.longestStreakOfLuck = std::max(score.longestStreakOfLuck, credited.longestStreakOfLuck);
    score.longestStreakOfBadLuck = std::max(score.longestStreakOfBadLuck, credited.longestStreakOfBadLuck);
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
