/*
 * Checks DateTime's formatting, arithmetic, limits, day counts and parsing. Many dates lie
 * centuries from 1970, because the calendar has to hold from year 1 to year 9999. Out-of-range
 * fields and sums are pulled to the nearest valid value, whereas parsing refuses such fields and
 * returns nothing.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace gatewake {
namespace {

TEST(DateTime, WritesEachPattern) {
    const DateTime date(2236, 4, 1, 13, 5, 9);
    struct Case {
        std::string_view pattern;
        std::string_view expected;
    };
    // The number of repeated letters picks the form: M gives 4, MM 04, MMM Apr and MMMM April.
    // Other characters, such as the brackets, pass through unchanged.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm", "2236-04-01 13:05"},
        {"dd-MMM-yyyy H:mm", "01-Apr-2236 13:05"},
        {"ddd dd-MMM-yyyy", "Fri 01-Apr-2236"},
        {"dddd d MMMM yy", "Friday 1 April 36"},
        {"M/d H:m:s", "4/1 13:5:9"},
        {"HH:mm:ss", "13:05:09"},
        {"[yyyy]", "[2236]"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(date.ToString(test.pattern), test.expected);
    EXPECT_EQ(DateTime().ToString(), "1970-01-01 00:00:00");
}

TEST(DateTime, KeepsTheCalendarFarFromNineteenSeventy) {
    struct Case {
        DateTime date;
        std::string_view expected;
    };
    // A 64-bit count of nanoseconds from 1970 ends in April 2262, so several cases lie beyond it.
    // 2300 is no leap year and 2400 is one. Ten years of 365.25 days make 3652.5 days, half a day
    // short of 12 April 2272.
    const Case cases[] = {
        {DateTime(2300, 2, 28, 23, 59, 59).AddSeconds(1), "Thu 2300-03-01 00:00:00"},
        {DateTime(2400, 2, 28).AddDays(1), "Tue 2400-02-29 00:00:00"},
        {DateTime(2262, 4, 12).AddDays(365.25 * 10), "Thu 2272-04-11 12:00:00"},
        {DateTime(9999, 12, 31, 23, 59, 59), "Fri 9999-12-31 23:59:59"},
        {DateTime(1, 1, 1), "Mon 0001-01-01 00:00:00"},
        {DateTime(1969, 12, 31, 23, 0, 0), "Wed 1969-12-31 23:00:00"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test.date.ToString("ddd yyyy-MM-dd HH:mm:ss"), test.expected);

    const DateTime start(2236, 4, 1);
    EXPECT_EQ(start.AddDays(1.5).SecondsSince(start), 129600);
    // 0.0015 seconds is 1.5 milliseconds, which rounds to 2.
    EXPECT_EQ(start.AddSeconds(0.0015).SecondsSince(start), 0.002) << "to the nearest millisecond";
    EXPECT_LT(start, start.AddSeconds(0.001));
}

TEST(DateTime, SaturatesAtTheEndsOfTheCalendar) {
    const DateTime last(9999, 12, 31, 23, 59, 59);
    EXPECT_EQ(last.AddDays(1e9).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2236, 1, 1).AddSeconds(-1e300).ToString(), "0001-01-01 00:00:00");
    // An infinite step ends at the same last moment as a huge finite one, and NaN leaves the date
    // as it was.
    EXPECT_EQ(DateTime(2236, 1, 1).AddSeconds(INFINITY), DateTime(2236, 1, 1).AddDays(1e12));
    EXPECT_EQ(DateTime(2236, 1, 1).AddSeconds(NAN), DateTime(2236, 1, 1));
    // 2236 is a leap year, so day 31 of February becomes 29; hour 25 becomes 23, and minute and
    // second 61 become 59.
    EXPECT_EQ(DateTime(2236, 2, 31, 25, 61, 61).ToString(), "2236-02-29 23:59:59") << "fields are clamped";
}

TEST(DateTime, CountsDaysSince1899AsSaveStampsDo) {
    // Day 0 is 30 December 1899, which is why -1 below gives the 29th.
    EXPECT_EQ(DateTime().GetDaysSince1899(), 25569);
    EXPECT_EQ(DateTime::FromDaysSince1899(25569), DateTime());
    const DateTime stamp(2236, 4, 1, 18, 0, 0);
    // The fraction is the part of the day that has passed: 18 of 24 hours is 0.75.
    EXPECT_EQ(stamp.GetDaysSince1899(), 122814.75);
    EXPECT_EQ(DateTime::FromDaysSince1899(122814.75), stamp);
    // A save stamp holds milliseconds; the double carries them far past 2262.
    const DateTime precise = stamp.AddSeconds(0.123);
    EXPECT_EQ(DateTime::FromDaysSince1899(precise.GetDaysSince1899()), precise);
    EXPECT_EQ(DateTime::FromDaysSince1899(-1).ToString(), "1899-12-29 00:00:00");
}

TEST(DateTime, ParsesIsoDates) {
    struct Case {
        std::string_view text;
        std::optional<DateTime> expected;
    };
    // A date alone is enough, and unrelated text after it is ignored, but a T must be followed by
    // a valid hour and minute. Fractions of a second are dropped. Months and days need two digits,
    // and days are checked against the month, so 29 February 2300 fails.
    const Case cases[] = {
        {"2236-04-01", DateTime(2236, 4, 1)},
        {"2236-04-01T13:05", DateTime(2236, 4, 1, 13, 5)},
        {"2236-04-01 13:05:59", DateTime(2236, 4, 1, 13, 5, 59)},
        {"2236-04-01T13:05:59.250Z", DateTime(2236, 4, 1, 13, 5, 59)},
        {"2236-04-01 and more", DateTime(2236, 4, 1)},
        {"2400-02-29", DateTime(2400, 2, 29)},
        {"2300-02-29", std::nullopt},
        {"2236-13-01", std::nullopt},
        {"2236-4-1", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"2236-04-01T24:00", std::nullopt},
        {"2236-04-01T13", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(DateTime::Parse(test.text), test.expected) << test.text;
}

} // namespace
} // namespace gatewake
