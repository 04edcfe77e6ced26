#pragma once

// The statistics of one kind of play: points and games per slot, a last slot for the current month, and the streaks.
// An offline record has a slot for each number of players; an online record has one slot for all its games.

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace fennick::accounts {

struct Games {
    std::uint32_t total = 0;
    std::uint32_t won = 0;

    void add(const Games& more);
    bool operator==(const Games&) const = default;
};

struct Points {
    std::uint32_t total = 0;
    /// The best single game.
    std::uint32_t highest = 0;

    void add(const Points& more);
    bool operator==(const Points&) const = default;
};

/// The first day of the month that runs now in UTC, as a local date.
QDateTime currentUtcMonth();

enum class ScoreType { OFFLINE, ONLINE };

class Score {
public:
    static constexpr ScoreType OFFLINE = ScoreType::OFFLINE;
    static constexpr ScoreType ONLINE = ScoreType::ONLINE;
    /// Stands for all slots together, except the monthly one.
    static constexpr int INDEX_OVERALL = -1;

    static constexpr int slotOfPlayers(int numPlayers) { return numPlayers - 2; }
    static constexpr int playersOfSlot(int slot) { return slot + 2; }

    explicit Score(ScoreType type);

    [[nodiscard]] ScoreType type() const { return type_; }
    /// The last slot, and so the number of ordinary ones.
    [[nodiscard]] int monthlyIndex() const { return static_cast<int>(points.size()) - 1; }

    /// Books one game into an ordinary slot and into the month. A game with points is a win.
    void addAt(std::uint32_t gamePoints, int slot = 0, bool draw = false);
    /// Whether the monthly slot counts the month that runs now in UTC.
    [[nodiscard]] bool countsCurrentMonth() const;
    /// Starts the monthly slot anew for the running month, unless it counts that already.
    void enterCurrentMonth();
    void reset();

    /// The counters of a slot or of INDEX_OVERALL.
    [[nodiscard]] Points pointsAt(int slot) const;
    [[nodiscard]] Games gamesAt(int slot) const;

    [[nodiscard]] std::uint32_t totalPoints() const { return pointsAt(INDEX_OVERALL).total; }
    [[nodiscard]] std::uint32_t highestPoints() const { return pointsAt(INDEX_OVERALL).highest; }
    [[nodiscard]] std::uint32_t totalGames() const { return gamesAt(INDEX_OVERALL).total; }
    [[nodiscard]] std::uint32_t wonGames() const { return gamesAt(INDEX_OVERALL).won; }

    // Texts in the current language. An average or a rate over no games is "-".
    [[nodiscard]] QString formatTotalPointsAt(int slot, bool withUnit = false) const;
    [[nodiscard]] QString formatAveragePointsAt(int slot, bool withUnit = false, bool withSign = false) const;
    [[nodiscard]] QString formatHighestPointsAt(int slot, bool withUnit = false) const;
    [[nodiscard]] QString formatTotalGamesAt(int slot) const;
    [[nodiscard]] QString formatWonGamesAt(int slot) const;
    [[nodiscard]] QString formatWinPercentageAt(int slot, bool withUnit = false) const;
    [[nodiscard]] QString formatWonGamesOutOfTotalGamesAt(int slot) const;
    /// "(+7)" after a win, else empty.
    [[nodiscard]] QString formatActualPoints(bool withUnit = false) const;
    [[nodiscard]] QString formatCurrentStreakOfLuck() const;
    [[nodiscard]] QString formatLongestStreakOfLuck() const;
    [[nodiscard]] QString formatCurrentStreakOfBadLuck() const;
    [[nodiscard]] QString formatLongestStreakOfBadLuck() const;

    bool operator==(const Score&) const = default;

    std::vector<Points> points;
    std::vector<Games> games;
    /// The points of the game booked last.
    std::uint32_t actualPoints = 0;
    std::uint32_t currentStreakOfLuck = 0;
    std::uint32_t longestStreakOfLuck = 0;
    std::uint32_t currentStreakOfBadLuck = 0;
    std::uint32_t longestStreakOfBadLuck = 0;
    /// The first day of the UTC month that the monthly slot counts; null in a fresh record.
    QDateTime utcMonthAndYear;

private:
    void continueStreaks(bool won, bool draw);

    ScoreType type_;
};

/// Adds the games of another record of the same type, as a credit puts them into an account: games of the running
/// month go into the month as well, those of an earlier month into the totals only. The longest streaks are the longer
/// ones; the current streaks, which the record of games cannot continue, stay.
void addGames(Score& score, const Score& games);
/// The record without the counters of these games, which it holds. The best game and the streaks cannot be taken
/// apart: they stay as they are until a slot is left without games, and a record left without any starts afresh. The
/// month's counters go only if both count the same month: the record's month has started anew since otherwise.
[[nodiscard]] Score withoutGames(Score record, const Score& games);

} // namespace fennick::accounts
