/*
 * Checks reading, writing, comparing and formatting of dates in a fixed time zone, so that local
 * and UTC fields differ in a known way. Most expectations pass through at() and iso(), which turn
 * ISO text into dates and back. The formatting test also depends on the language set last, and the
 * count of days without an argument on the fixture's clock.
 */
#include "foundation/DateTime.h"
#include "foundation/settings/Settings.h"
#include "support/Fixture.h"
#include "support/TimeZone.h"

namespace fennick::foundation {
namespace {

// Text that ends in Z is read as UTC, other text as local time.
QDateTime at(const char* isoText) {
    return QDateTime::fromString(isoText, Qt::ISODateWithMs);
}

// An invalid date becomes an empty text, which is how the blank input below is recognized.
QString iso(const QDateTime& date) {
    return date.toString(Qt::ISODateWithMs);
}

// Five hours behind UTC in winter and four from the second Sunday in March to the first Sunday in
// November.
struct DateTimeTest : test::Fixture {
    test::ScopedTimeZone zone{"EST5EDT,M3.2.0,M11.1.0"};
};

TEST_F(DateTimeTest, ReadsEveryTextAsSomeDate) {
    // Fields that are too large carry over: month 13 is January 2026, its day 32 is February 1,
    // and hour 25 makes it 01:00 on February 2. Unreadable fields count as 0: month 0 of 2025 is
    // December 2024, and its day 0 is November 30. Year 0 is taken as 1900. Digits after the
    // milliseconds are dropped.
    const std::pair<const char*, const char*> cases[] = {
        {" 2025-03-07 09:05:03 ", "2025-03-07T09:05:03.000"},
        {"2025-03-07 09:05:03.5", "2025-03-07T09:05:03.500"},
        {"2025-03-07 09:05:03.042", "2025-03-07T09:05:03.042"},
        {"2025-03-07 09:05:03.123456", "2025-03-07T09:05:03.123"},
        {"2024-02-30", "2024-03-01T00:00:00.000"},
        {"2025/13/32 25:00:00", "2026-02-02T01:00:00.000"},
        {"2025-xx-xx", "2024-11-30T00:00:00.000"},
        {"2025-03-09 02:30:00", "2025-03-09T03:30:00.000"}, // the hour that daylight saving skips
        {"2025-03-09 12:00:00", "2025-03-09T12:00:00.000"},
        {"0000-00-00 00:00:00", "1899-11-30T00:00:00.000"},
        {"  ", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(iso(DateTime::convertDbStringToDateTime(text)), expected) << text;
    EXPECT_EQ(iso(DateTime::convertDbStringToDate("2025-03-07 09:05:03")), "2025-03-07T00:00:00.000");
    EXPECT_EQ(iso(DateTime::convertStringToDate("07-03-2025")), "2025-03-07T00:00:00.000");
}

TEST_F(DateTimeTest, WritesLocalOrUtcFields) {
    // Locally this is 21:05:03 on February 28, so the day and the month tell which fields were
    // written.
    const QDateTime evening = at("2025-03-01T02:05:03Z");
    EXPECT_EQ(DateTime::convertDateToDbString(evening), "2025-02-28");
    // Handed over as local time, yet written with its UTC day.
    EXPECT_EQ(DateTime::convertUTCDateToDbString(evening.toLocalTime(), "/"), "2025/03/01");
    EXPECT_EQ(DateTime::convertDateToString(evening), "28-02-2025");
    EXPECT_EQ(DateTime::convertDateToString(evening, true), "21:05:03");
    // Months count from 0 here, and the year is filled up to four digits.
    EXPECT_EQ(DateTime::convertDateToDbString(DateTime::localDate(987, 0, 2)), "0987-01-02");
    EXPECT_EQ(DateTime::convertDateToDbString({}), "");
    EXPECT_EQ(DateTime::convertDateToString({}), "");
}

TEST_F(DateTimeTest, ComparesByDayByInstantAndByMonth) {
    const QDateTime morning = at("2025-03-07T08:00");
    const QDateTime night = at("2025-03-07T23:00");
    EXPECT_EQ(DateTime::compare(morning, night), 0);
    EXPECT_EQ(DateTime::compare(morning, night, false), -1);
    EXPECT_EQ(DateTime::compare(night.addDays(1), morning), 1);
    // An invalid date sorts before a valid one and equals another invalid one.
    EXPECT_EQ(DateTime::compare({}, morning), -1);
    EXPECT_EQ(DateTime::compare({}, {}), 0);

    EXPECT_TRUE(DateTime::sameMonthAndYear(morning, at("2025-03-31T23:00")));
    EXPECT_TRUE(DateTime::sameMonthAndYear({}, {}));
    EXPECT_FALSE(DateTime::sameMonthAndYear(morning, morning.addYears(1)));
    EXPECT_FALSE(DateTime::sameMonthAndYear(morning, {}));
    EXPECT_TRUE(DateTime::sameFormattedMonthAndYear("2025-03-01", "2025-03-31"));
    EXPECT_FALSE(DateTime::sameFormattedMonthAndYear("2025-03-31", "2025-04-01"));
}

TEST_F(DateTimeTest, KnowsTheBoundsOfAMonth) {
    // 1900 is no leap year although 4 divides it; 2000 is one because 400 divides it.
    for (const int year : {1900, 2000, 2023, 2024}) {
        for (int index = 0; index < DateTime::MONTHS_PER_YEAR; ++index)
            EXPECT_EQ(DateTime::daysPerMonth(index, year), QDate(year, index + 1, 1).daysInMonth());
    }
    // In UTC this is already 03:00 on March 1. The UTC bounds still belong to February, so the
    // month is taken from the local date and only its limits are set in UTC.
    const QDateTime date = at("2024-02-29T22:00");
    EXPECT_EQ(iso(DateTime::beginningOfMonth(date)), "2024-02-01T00:00:00.000");
    EXPECT_EQ(iso(DateTime::endOfMonth(date)), "2024-02-29T23:59:59.999");
    EXPECT_EQ(DateTime::utcBeginningOfMonth(date), at("2024-02-01T00:00Z").toMSecsSinceEpoch());
    EXPECT_EQ(DateTime::utcEndOfMonth(date), at("2024-02-29T23:59:59.999Z").toMSecsSinceEpoch());
}

TEST_F(DateTimeTest, DaysLeftNeverFallBelowZero) {
    EXPECT_EQ(DateTime::daysLeftUntilEndOfMonth(at("2025-01-01T00:00")), 30);
    // The count drops at midnight UTC, which is 19:00 local time: a minute before it is still
    // January 30 there, with one day left.
    EXPECT_EQ(DateTime::daysLeftUntilEndOfMonth(at("2025-01-30T18:59")), 1);
    EXPECT_EQ(DateTime::daysLeftUntilEndOfMonth(at("2025-01-30T19:00")), 0);
    // Four hours past the end of January in UTC, which gives 0 and not a negative number.
    EXPECT_EQ(DateTime::daysLeftUntilEndOfMonth(at("2025-01-31T23:00")), 0); // February in UTC
    // Noon is 17:00 UTC, ten whole days and some hours before the month ends.
    clock.setCurrentDateTime(at("2025-01-21T12:00"));
    EXPECT_EQ(DateTime::daysLeftUntilEndOfMonth(), 10);
}

TEST_F(DateTimeTest, FormatsInTheLanguageOfTheSettings) {
    const QDateTime date = at("2025-03-07T21:05:03");
    // A month without a day needs the form of the name that stands alone, and it starts with a
    // capital letter.
    Settings::setLanguageCode("pl-PL"); // "marca" within a date, "marzec" on its own
    EXPECT_EQ(DateTime::formattedMonthAndYear(date), "Marzec 2025");
    Settings::setLanguageCode("sv-SV");
    EXPECT_EQ(DateTime::formattedMonthAndYear(date, DateTime::SHORT_YEAR), "Mars 25");
    EXPECT_EQ(DateTime::formattedMonthAndYear(date, DateTime::NO_YEAR), "Mars");
    Settings::setLanguageCode("de-DE");
    EXPECT_EQ(DateTime::formattedShortDateTime(date), "07.03.25 21:05");
    EXPECT_EQ(DateTime::formattedLongDate(date), "Freitag, 7. März 2025");
    Settings::setLanguageCode("es-ES");
    EXPECT_EQ(DateTime::formattedMediumTime(date), "21:05:03");
    Settings::setLanguageCode("en-US");
    // Locale data may put a special space before PM; simplified() makes it an ordinary one.
    EXPECT_EQ(DateTime::formattedMediumDateTime(date).simplified(), "Mar 7, 2025 9:05:03 PM");
}

} // namespace
} // namespace fennick::foundation
