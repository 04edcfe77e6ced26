/*
 * Converts between local date-times, database texts, user texts and UTC timestamps, and does the
 * arithmetic of months. Texts are read by fixed positions and then go through localDate(), which
 * carries excess months, days and milliseconds over instead of rejecting them. The calendar day is
 * mostly taken in local time, even where a month's bounds are then set in UTC. The formatting for
 * the user takes its patterns from the locale of the language in the settings.
 */
#include "foundation/DateTime.h"

#include "foundation/StringOperation.h"
#include "foundation/settings/Settings.h"
#include "platform/core/Clock.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace fennick::foundation {

namespace {

int field(const QString& text, int position, int length) {
    // Yields 0 for a part that is absent or not a number.
    return text.mid(position, length).toInt();
}

QDateTime readDbDate(const QString& text, qint64 millisecondsOfDay) {
    if (text.isEmpty())
        return {};
    // Separators are skipped unread, so any single character will do. "0000-00-00" is not refused:
    // year 0 becomes 1900, and month index -1 with day 0 leads to 30 November 1899.
    return DateTime::localDate(field(text, 0, 4), field(text, 5, 2) - 1, field(text, 8, 2), millisecondsOfDay);
}

QString writeDbDate(QDate day, const QString& delimiter) {
    return day.toString(u"yyyy-MM-dd").replace(DateTime::DATE_DELIMITER, delimiter);
}

QDate localDay(const QDateTime& date) {
    return date.toLocalTime().date();
}

QDate firstOfMonth(const QDateTime& date) {
    const QDate day = localDay(date);
    return {day.year(), day.month(), 1};
}

QLocale userLocale() {
    // Made anew on each call, so that a change of language shows in the next text.
    return QLocale(Settings::languageCode());
}

QString formatted(const QDateTime& date, const QString& pattern) {
    return userLocale().toString(date.toLocalTime(), pattern);
}

} // namespace

QDateTime DateTime::localDate(int year, int monthIndex, int day, qint64 millisecondsOfDay) {
    // Month and day are added to 1 January, so they may overflow: year 2023, index 1, day 31 is 1
    // February plus 30 days, 3 March. Years below 100 count from 1900.
    const QDate newYear(year < 100 ? year + 1900 : year, 1, 1);
    const QDateTime fields =
        newYear.addMonths(monthIndex).addDays(day - 1).startOfDay(Qt::UTC).addMSecs(millisecondsOfDay);
    const QDateTime local(fields.date(), fields.time());
    // The hour that daylight saving skips does not exist, so count from the start of its day.
    return local.isValid() ? local : fields.date().startOfDay().addMSecs(fields.time().msecsSinceStartOfDay());
}

QString DateTime::convertDateToDbString(const QDateTime& date, const QString& delimiter) {
    return writeDbDate(localDay(date), delimiter);
}

QString DateTime::convertUTCDateToDbString(const QDateTime& date, const QString& delimiter) {
    return writeDbDate(date.toUTC().date(), delimiter);
}

QDateTime DateTime::convertDbStringToDate(const QString& text) {
    return readDbDate(StringOperation::allTrim(text), 0);
}

QDateTime DateTime::convertDbStringToDateTime(const QString& text) {
    const QString trimmed = StringOperation::allTrim(text);
    const int fraction = trimmed.mid(20, 3).leftJustified(3, '0').toInt(); // ".5" is 500 milliseconds
    // "2024-03-15 10:20:30.5" gives 36000000 + 1200000 + 30000 + 500 = 37230500 milliseconds. A
    // text with the date alone gives 0, the start of the day.
    return readDbDate(trimmed, field(trimmed, 11, 2) * MILLISECONDS_PER_HOUR +
                                   field(trimmed, 14, 2) * MILLISECONDS_PER_MINUTE +
                                   field(trimmed, 17, 2) * MILLISECONDS_PER_SECOND + fraction);
}

QString DateTime::convertDateToString(const QDateTime& date, bool timeOnly) {
    return date.toLocalTime().toString(timeOnly ? u"HH:mm:ss" : u"dd-MM-yyyy");
}

QDateTime DateTime::convertStringToDate(const QString& text) {
    const QString trimmed = StringOperation::allTrim(text);
    if (trimmed.isEmpty())
        return {};
    // Reads day, month, year, as convertDateToString() writes them without timeOnly.
    return localDate(field(trimmed, 6, 4), field(trimmed, 3, 2) - 1, field(trimmed, 0, 2));
}

qint64 DateTime::convertDateToUTCTimestamp(const QDateTime& date) {
    // The 0 for an invalid date is also the timestamp of the epoch itself; callers cannot tell the
    // two apart.
    return date.isValid() ? date.toMSecsSinceEpoch() : 0;
}

int DateTime::compare(const QDateTime& a, const QDateTime& b, bool dateOnly) {
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    if (dateOnly ? localDay(a) == localDay(b) : a == b)
        return 0;
    return a > b ? 1 : -1;
}

bool DateTime::sameMonthAndYear(const QDateTime& a, const QDateTime& b) {
    // Two null dates count as the same month.
    return firstOfMonth(a) == firstOfMonth(b);
}

bool DateTime::sameFormattedMonthAndYear(const QString& a, const QString& b) {
    constexpr int YEAR_AND_MONTH_LENGTH = 7;
    // Compares "2024-03" of texts that start with year and month; the separator has to agree as
    // well.
    return a.left(YEAR_AND_MONTH_LENGTH) == b.left(YEAR_AND_MONTH_LENGTH);
}

bool DateTime::leapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::daysPerMonth(int monthIndex, int year) {
    if (monthIndex == 1)
        return leapYear(year) ? 29 : 28;
    // Indexes count from 0, so these are April, June, September and November. An index outside 0
    // to 11 also gives 31.
    return monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10 ? 30 : 31;
}

QDateTime DateTime::beginningOfMonth(const QDateTime& date) {
    // Where daylight saving skips midnight, startOfDay() gives the first moment that exists.
    return firstOfMonth(date).startOfDay();
}

QDateTime DateTime::endOfMonth(const QDateTime& date) {
    // Goes by way of the next month's first day, so the month's length need not be known.
    return firstOfMonth(date).addMonths(1).addDays(-1).endOfDay();
}

qint64 DateTime::utcBeginningOfMonth(const QDateTime& date) {
    return firstOfMonth(date).startOfDay(Qt::UTC).toMSecsSinceEpoch();
}

qint64 DateTime::utcEndOfMonth(const QDateTime& date) {
    // The month is that of the local day, its end that of UTC: for March, 31 March 23:59:59.999
    // UTC.
    return firstOfMonth(date).addMonths(1).startOfDay(Qt::UTC).toMSecsSinceEpoch() - 1;
}

int DateTime::daysLeftUntilEndOfMonth(const QDateTime& date) {
    const QDateTime from = date.isValid() ? date : service<Clock>().currentDateTime();
    // West of Greenwich the local month outlasts the UTC month by some hours.
    const qint64 millisecondsLeft = std::max<qint64>(0, utcEndOfMonth(from) - from.toMSecsSinceEpoch());
    // Counts whole days only: from 30 March 12:00 UTC almost a day and a half is left, which gives
    // 1; on the last day it is 0.
    return static_cast<int>(millisecondsLeft / MILLISECONDS_PER_DAY);
}

QString DateTime::formattedMonthAndYear(const QDateTime& date, YearForm yearForm) {
    if (!date.isValid())
        return {};
    const QDate day = localDay(date);
    // The standalone name is the one for use without a day, which differs in languages that
    // inflect months.
    QString text = StringOperation::formattedTitleCase(userLocale().standaloneMonthName(day.month()));
    // For 2024, SHORT_YEAR drops the first two digits and leaves "24".
    if (yearForm != NO_YEAR)
        text += ' ' + QString::number(day.year()).mid(yearForm == SHORT_YEAR ? 2 : 0);
    return text;
}

QString DateTime::formattedLongDate(const QDateTime& date) {
    return formatted(date, userLocale().dateFormat(QLocale::LongFormat));
}

// Qt has no medium styles: they are the long ones without the weekday and the time zone, the month abbreviated.
QString DateTime::formattedMediumDate(const QDateTime& date) {
    // "dddd, MMMM d, yyyy" loses its weekday and comma; trimming takes the blank left in front,
    // and the result is "MMM d, yyyy".
    const QString pattern = userLocale().dateFormat(QLocale::LongFormat).remove(QRegularExpression("dddd,?"));
    return formatted(date, pattern.trimmed().replace("MMMM", "MMM"));
}

QString DateTime::formattedShortDate(const QDateTime& date) {
    return formatted(date, userLocale().dateFormat(QLocale::ShortFormat));
}

QString DateTime::formattedLongTime(const QDateTime& date) {
    return formatted(date, userLocale().timeFormat(QLocale::LongFormat));
}

QString DateTime::formattedMediumTime(const QDateTime& date) {
    // Takes the blank and any brackets along with the zone: "HH:mm:ss (t)" becomes "HH:mm:ss".
    return formatted(date, userLocale().timeFormat(QLocale::LongFormat).remove(QRegularExpression(R"(\s*\(?t+\)?)")));
}

QString DateTime::formattedShortTime(const QDateTime& date) {
    return formatted(date, userLocale().timeFormat(QLocale::ShortFormat));
}

QString DateTime::formattedLongDateTime(const QDateTime& date) {
    return formatted(date, userLocale().dateTimeFormat(QLocale::LongFormat));
}

QString DateTime::formattedMediumDateTime(const QDateTime& date) {
    // Without the check, an invalid date would give a lone blank instead of an empty text.
    return date.isValid() ? formattedMediumDate(date) + ' ' + formattedMediumTime(date) : QString();
}

QString DateTime::formattedShortDateTime(const QDateTime& date) {
    return formatted(date, userLocale().dateTimeFormat(QLocale::ShortFormat));
}

} // namespace fennick::foundation
