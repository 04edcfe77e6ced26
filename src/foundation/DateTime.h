#pragma once

// Dates as the game server and the settings file write them, month arithmetic, and dates in the user's language.
// A date is a QDateTime, and an invalid one (QDateTime()) is "no date". Calendar fields are local unless a name says
// UTC. Reading never rejects a text: a field without digits is 0, and 30 February runs over into March.

#include <QDateTime>
#include <QString>

namespace fennick::foundation {

struct DateTime {
    static constexpr int MILLISECONDS_PER_SECOND = 1000;
    static constexpr int MILLISECONDS_PER_MINUTE = 60 * MILLISECONDS_PER_SECOND;
    static constexpr int MILLISECONDS_PER_HOUR = 60 * MILLISECONDS_PER_MINUTE;
    static constexpr int MILLISECONDS_PER_DAY = 24 * MILLISECONDS_PER_HOUR;
    static constexpr int MONTHS_PER_YEAR = 12;
    static constexpr QChar DATE_DELIMITER = u'-';
    static constexpr QChar TIME_DELIMITER = u':';

    enum YearForm { NO_YEAR, FULL_YEAR, SHORT_YEAR };

    /// The local date of these fields (January is index 0), each running over into the next larger unit.
    /// Years below 100 count from 1900.
    static QDateTime localDate(int year, int monthIndex, int day, qint64 millisecondsOfDay = 0);

    /// "2025-03-07"; the empty text for no date.
    static QString convertDateToDbString(const QDateTime& date, const QString& delimiter = DATE_DELIMITER);
    static QString convertUTCDateToDbString(const QDateTime& date, const QString& delimiter = DATE_DELIMITER);
    static QDateTime convertDbStringToDate(const QString& text);
    /// From "2025-03-07 09:05:03", with or without a fraction of a second.
    static QDateTime convertDbStringToDateTime(const QString& text);
    /// "07-03-2025", or "09:05:03" for the time only.
    static QString convertDateToString(const QDateTime& date, bool timeOnly = false);
    static QDateTime convertStringToDate(const QString& text);
    /// Milliseconds since 1970; 0 for no date.
    static qint64 convertDateToUTCTimestamp(const QDateTime& date);

    /// -1, 0 or 1. No date comes before every date.
    static int compare(const QDateTime& a, const QDateTime& b, bool dateOnly = true);
    static bool sameMonthAndYear(const QDateTime& a, const QDateTime& b);
    static bool sameFormattedMonthAndYear(const QString& a, const QString& b);

    static bool leapYear(int year);
    static int daysPerMonth(int monthIndex, int year);
    static QDateTime beginningOfMonth(const QDateTime& date);
    static QDateTime endOfMonth(const QDateTime& date);
    /// The first and the last millisecond, in UTC, of the month that the date has locally.
    static qint64 utcBeginningOfMonth(const QDateTime& date);
    static qint64 utcEndOfMonth(const QDateTime& date);
    /// Whole days until utcEndOfMonth(), never below 0; from now when no date is given.
    static int daysLeftUntilEndOfMonth(const QDateTime& date = {});

    // In the language of the settings.
    static QString formattedMonthAndYear(const QDateTime& date, YearForm yearForm = FULL_YEAR);
    static QString formattedLongDate(const QDateTime& date);
    static QString formattedMediumDate(const QDateTime& date);
    static QString formattedShortDate(const QDateTime& date);
    static QString formattedLongTime(const QDateTime& date);
    static QString formattedMediumTime(const QDateTime& date);
    static QString formattedShortTime(const QDateTime& date);
    static QString formattedLongDateTime(const QDateTime& date);
    static QString formattedMediumDateTime(const QDateTime& date);
    static QString formattedShortDateTime(const QDateTime& date);
};

} // namespace fennick::foundation
