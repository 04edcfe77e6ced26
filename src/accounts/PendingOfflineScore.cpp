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

constexpr int ALL_PLAYER_COUNTS = 0;

constexpr QChar PART_SEPARATOR = u';';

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
    QString upload;
    if (upload_)
        upload =
            QStringList{QString::number(upload_->accountId), upload_->sent, textOf(upload_->rest)}.join(PART_SEPARATOR);
    Settings::set(SettingsKeys::SCORE_UPLOAD, upload);
    return Settings::storeToDevice();
}

PendingOfflineScore::Booking PendingOfflineScore::book(const FinishedGame& game) {
    if (booked_.empty())
        beforeBooked_ = *this;
    addAt(game.points, slotOfPlayers(game.numPlayers), game.draw);
    if (upload_)
        upload_->rest.addAt(game.points, slotOfPlayers(game.numPlayers), game.draw);
    Booking booking{.number = ++numBookings_, .game = game};
    booking.stored = exportToSettings(game.numPlayers);
    booked_.push_back(booking);
    unclaimed_ = booking;
    return booking;
}

void PendingOfflineScore::handOver(const Booking& booking) {
    upload_.reset();
    const Score rest = without(booking);
    if (std::erase_if(booked_, [&](const Booking& each) { return each.number == booking.number; }) != 0)
        static_cast<Score&>(*this) = rest;
    // Should this fail, the disk keeps the note of the upload, which the next sign-on settles by the figures; any
    // later store writes the record as it is now.
    exportToSettings();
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
    if (upload_) {
        if (upload_->accountId != account.id || upload_->sent != sent)
            return false;
        upload_->answerDue = true;
        return true;
    }
    upload_ = {.accountId = account.id, .sent = sent, .rest = carried ? without(*carried) : Score(OFFLINE)};
    if (exportToSettings())
        return true;
    // An upload that the disk has no note of could never be settled after a restart; its games would then be on the
    // server and on the device as well. They wait on the device instead.
    upload_.reset();
    exportToSettings();
    return false;
}

void PendingOfflineScore::uploadUnanswered() {
    if (upload_)
        upload_->answerDue = false;
}

void PendingOfflineScore::settleUpload(const UserAccount& account) {
    if (!upload_ || upload_->answerDue || upload_->accountId != account.id)
        return;
    const Upload upload = *std::exchange(upload_, std::nullopt);
    if (textOf(account.offlineScore) == upload.sent) {
        forgetBookings();
        static_cast<Score&>(*this) = upload.rest;
    }
    exportToSettings();
}

void PendingOfflineScore::forgetAccount(std::uint32_t accountId) {
    if (!upload_ || upload_->accountId != accountId)
        return;
    upload_.reset();
    exportToSettings();
}

void PendingOfflineScore::importFromSettings() {
    forgetBookings();
    visitStoredCounters(*this, slotsOf(ALL_PLAYER_COUNTS),
                        [](auto key, std::uint32_t& counter) { counter = Settings::get(key); });
    utcMonthAndYear = DateTime::convertDbStringToDate(Settings::get(SettingsKeys::UTC_MONTH_AND_YEAR));

    const QStringList upload = Settings::get(SettingsKeys::SCORE_UPLOAD).split(PART_SEPARATOR);
    bool isNumber = false;
    const std::uint32_t accountId = upload.value(0).toUInt(&isNumber);
    const std::optional<Score> rest = scoreOf(upload.value(2), OFFLINE);
    upload_.reset();
    if (upload.size() == 3 && isNumber && scoreOf(upload[1], OFFLINE) && rest)
        upload_ = Upload{.accountId = accountId, .sent = upload[1], .rest = *rest, .answerDue = false};
}

void PendingOfflineScore::resetAndStoreToDevice() {
    forgetBookings();
    upload_.reset();
    reset();
    exportToSettings();
}

void PendingOfflineScore::creditToUserAccount() {
    UserAccount& account = Authentication::userAccount();
    Score& score = account.offlineScore;
    credit_ = {.accountId = account.id, .previousScore = score};
    for (const int slot : slotsOf(ALL_PLAYER_COUNTS)) {
        if (slot == monthlyIndex()) {
            if (!countsCurrentMonth())
                continue;
            score.enterCurrentMonth();
        }
        score.points[slot].add(points[slot]);
        score.games[slot].add(games[slot]);
    }
    score.longestStreakOfLuck = std::max(score.longestStreakOfLuck, longestStreakOfLuck);
    score.longestStreakOfBadLuck = std::max(score.longestStreakOfBadLuck, longestStreakOfBadLuck);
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
