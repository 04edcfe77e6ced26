/*
 * Books finished games into a record's counters, merges the games of one record into another or
 * takes them out again, and turns the counters into texts. addAt() counts a game twice, in its
 * ordinary slot and in the last one, which belongs to a single UTC month, so overall figures sum
 * the ordinary slots only. Adding games renews an outdated month but reading does not, so the
 * monthly slot may still show an earlier month; countsCurrentMonth() tells.
 */
#include "accounts/Score.h"

#include "foundation/DateTime.h"
#include "foundation/StringOperation.h"
#include "foundation/localization/Localization.h"
#include "platform/core/Clock.h"

#include <algorithm>

namespace fennick::accounts {

namespace {

constexpr std::size_t OFFLINE_SLOTS = 4;
constexpr std::size_t ONLINE_SLOTS = 2;
constexpr auto DIVIDED_BY_NULL = "-";
constexpr auto UNIT_PERCENT = " %";

// The overall sum leaves out the last slot, whose games are in the ordinary slots already. Any
// other index out of range, such as -2, makes at() throw.
template <class Counters>
Counters countersAt(const std::vector<Counters>& slots, int slot) {
    if (slot != Score::INDEX_OVERALL)
        return slots.at(slot);
    Counters sum;
    std::for_each(slots.begin(), slots.end() - 1, [&](const Counters& counters) { sum.add(counters); });
    return sum;
}

QString asPoints(const QString& number, bool withUnit) {
    return withUnit ? translate("{0} pt", {number}) : number;
}

} // namespace

void Games::add(const Games& more) {
    total += more.total;
    won += more.won;
}

void Points::add(const Points& more) {
    total += more.total;
    // The best game is a maximum and not a sum: slots with best games of 7 and 12 points give 12
    // overall.
    highest = std::max(highest, more.highest);
}

QDateTime currentUtcMonth() {
    const QDate today = service<Clock>().currentDateTime().toUTC().date();
    return QDate(today.year(), today.month(), 1).startOfDay();
}

// The size of games is read from points, which is declared, and so initialized, before it.
Score::Score(ScoreType type)
    : points(type == OFFLINE ? OFFLINE_SLOTS : ONLINE_SLOTS), games(points.size()), type_(type) {}

void Score::addAt(std::uint32_t gamePoints, int slot, bool draw) {
    const bool won = gamePoints > 0;
    actualPoints = gamePoints;
    continueStreaks(won, draw);
    // This has to precede the counting, or starting the month anew would wipe this game out of it.
    // In an offline record, a game of 7 points in slot 1 then adds to slots 1 and 3.
    enterCurrentMonth();
    for (const int index : {slot, monthlyIndex()}) {
        points.at(index).add({.total = gamePoints, .highest = gamePoints});
        games.at(index).add({.total = 1, .won = won ? 1U : 0U});
    }
}

// A draw without points ends both current streaks: after two wins and such a draw both are 0,
// while the longest winning streak stays at 2 or more.
void Score::continueStreaks(bool won, bool draw) {
    currentStreakOfLuck = won ? currentStreakOfLuck + 1 : 0;
    currentStreakOfBadLuck = !won && !draw ? currentStreakOfBadLuck + 1 : 0;
    longestStreakOfLuck = std::max(longestStreakOfLuck, currentStreakOfLuck);
    longestStreakOfBadLuck = std::max(longestStreakOfBadLuck, currentStreakOfBadLuck);
}

bool Score::countsCurrentMonth() const {
    return foundation::DateTime::sameMonthAndYear(utcMonthAndYear, currentUtcMonth());
}

void Score::enterCurrentMonth() {
    if (countsCurrentMonth())
        return;
    utcMonthAndYear = currentUtcMonth();
    points.back() = {};
    games.back() = {};
}

void Score::reset() {
    const Score fresh(type_);
    *this = fresh;
}

Points Score::pointsAt(int slot) const {
    return countersAt(points, slot);
}

Games Score::gamesAt(int slot) const {
    return countersAt(games, slot);
}

QString Score::formatTotalPointsAt(int slot, bool withUnit) const {
    return asPoints(formatWholeNumber(pointsAt(slot).total), withUnit);
}

QString Score::formatAveragePointsAt(int slot, bool withUnit, bool withSign) const {
    // A double, so that 7 points in 2 games give 3.5 and not 3.
    const double played = gamesAt(slot).total;
    if (played == 0)
        return DIVIDED_BY_NULL;
    const QString average = asPoints(formatDecimalNumber(pointsAt(slot).total / played), withUnit);
    return withSign ? foundation::StringOperation::AVERAGE + (u' ' + average) : average;
}

QString Score::formatHighestPointsAt(int slot, bool withUnit) const {
    return asPoints(formatWholeNumber(pointsAt(slot).highest), withUnit);
}

QString Score::formatTotalGamesAt(int slot) const {
    return formatWholeNumber(gamesAt(slot).total);
}

QString Score::formatWonGamesAt(int slot) const {
    return formatWholeNumber(gamesAt(slot).won);
}

QString Score::formatWinPercentageAt(int slot, bool withUnit) const {
    // The names bind in the order in which Games declares its fields, total before won.
    const auto [played, won] = gamesAt(slot);
    if (played == 0)
        return DIVIDED_BY_NULL;
    return formatDecimalNumber(100.0 * won / played) + (withUnit ? UNIT_PERCENT : "");
}

QString Score::formatWonGamesOutOfTotalGamesAt(int slot) const {
    return translate("{0} out of {1}", {formatWonGamesAt(slot), formatTotalGamesAt(slot)});
}

QString Score::formatActualPoints(bool withUnit) const {
    return actualPoints == 0 ? QString() : "(+" + asPoints(formatWholeNumber(actualPoints), withUnit) + ")";
}

QString Score::formatCurrentStreakOfLuck() const {
    return formatWholeNumber(currentStreakOfLuck);
}

QString Score::formatLongestStreakOfLuck() const {
    return formatWholeNumber(longestStreakOfLuck);
}

QString Score::formatCurrentStreakOfBadLuck() const {
    return formatWholeNumber(currentStreakOfBadLuck);
}

QString Score::formatLongestStreakOfBadLuck() const {
    return formatWholeNumber(longestStreakOfBadLuck);
}

// Both records need the same type, since the slots of one index the other unchecked.
void addGames(Score& score, const Score& games) {
    for (int slot = 0; slot <= score.monthlyIndex(); ++slot) {
        if (slot == score.monthlyIndex()) {
            if (!games.countsCurrentMonth())
                continue;
            // Counters of an earlier month have to go first, or the slot would mix two months.
            score.enterCurrentMonth();
        }
        score.points[slot].add(games.points[slot]);
        score.games[slot].add(games.games[slot]);
    }
    score.longestStreakOfLuck = std::max(score.longestStreakOfLuck, games.longestStreakOfLuck);
    score.longestStreakOfBadLuck = std::max(score.longestStreakOfBadLuck, games.longestStreakOfBadLuck);
}

Score withoutGames(Score record, const Score& games) {
    const int month = record.monthlyIndex();
    for (int slot = 0; slot <= month; ++slot) {
        // The two months are compared with each other, not with the running one, so games can
        // still leave a month that has passed.
        if (slot == month && record.utcMonthAndYear != games.utcMonthAndYear)
            continue;
        Games& played = record.games[slot];
        Points& points = record.points[slot];
        // The counters are unsigned, so each subtraction is capped: 2 games less 3 leave 0 instead
        // of wrapping round.
        played.total -= std::min(played.total, games.games[slot].total);
        played.won -= std::min(played.won, games.games[slot].won);
        // Keeps wins within the games left: 5 games, all won, less 3 games without a win leave 2
        // games and 2 wins.
        played.won = std::min(played.won, played.total);
        points.total -= std::min(points.total, games.points[slot].total);
        if (played.total == 0) {
            played = {};
            points = {};
        }
    }
    // Clears the streaks, the month and the last game's points too, which emptying the slots
    // leaves behind.
    if (record.totalGames() == 0)
        record.reset();
    return record;
}

} // namespace fennick::accounts
