/*
 * Keeps a moment as one count of milliseconds from the start of 1970 and converts it to calendar
 * fields and back. The constructor, which Parse also ends in, counts days with daysFromCivil;
 * GetParts undoes this with civilFromDays, and ToString writes its fields from those parts.
 * AddDays and FromDaysSince1899 both move a moment through AddSeconds, which holds the result
 * within the years 1 to 9999. No time zone enters any of these calculations.
 */
#include "platform/core/DateTime.h"

#include "platform/core/Scalar.h"

#include <array>
#include <charconv>
#include <cmath>

namespace gatewake {

namespace {

constexpr std::int64_t MillisecondsPerSecond = 1000;
constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr double SecondsPerDay = 86'400;
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
/// 1 January 1970 was a Thursday.
constexpr int EpochWeekday = 4;

constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
constexpr std::size_t ShortNameLength = 3;

bool isLeapYear(int year) {
    // 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already lie in 1 to 12; callers clamp or check it
    // first.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// The two conversions count days from 1970 in the proleptic Gregorian calendar, in eras of 400 years that start on
// 1 March, so that the leap day falls at the end of a year.
constexpr int DaysPerEra = 146'097;
constexpr int YearsPerEra = 400;

std::int64_t daysFromCivil(int year, int month, int day) {
    // January and February belong to the year that began the March before: February 2024 counts as
    // 2023.
    year -= month <= 2;
    // Division truncates towards zero, so a negative year is shifted first to round down: -1 gives
    // (-1 - 399) / 400 = -1.
    const int era = (year >= 0 ? year : year - YearsPerEra + 1) / YearsPerEra;
    const int yearOfEra = year - era * YearsPerEra;
    // Months count from March as 0, and (153 * m + 2) / 5 is the number of days before month m: 31
    // for April (155 / 5) and 61 for May (308 / 5).
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Moves day 0 to 1 January 1970. That date is year 1969 here, in era 4, year 369 and day 306,
    // so 4 * 146097 + 135080 = 719468, and the result is 0.
    return static_cast<std::int64_t>(era) * DaysPerEra + dayOfEra - 719'468;
}

struct CivilDate {
    int year, month, day;
};

// The inverse of daysFromCivil, undoing its steps in reverse order.
CivilDate civilFromDays(std::int64_t days) {
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - DaysPerEra + 1) / DaysPerEra;
    const int dayOfEra = static_cast<int>(days - era * DaysPerEra);
    // The leap days are taken out before dividing by 365. Day 1460 is the leap day that ends the
    // fourth year: (1460 - 1) / 365 = 3 keeps it in year 3, where 1460 / 365 would give 4.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 =
    // 1, April.
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    // 0 to 9 are March to December; 10 and 11 are January and February, which the next line puts
    // into the following civil year.
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int year = static_cast<int>(yearOfEra + era * YearsPerEra) + (month <= 2);
    return {year, month, day};
}

// Rounds down for a positive divisor, where plain division rounds towards zero: one millisecond
// before 1970 falls in day -1, not day 0.
std::int64_t floorDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

const std::int64_t MinMilliseconds = daysFromCivil(FirstYear, 1, 1) * MillisecondsPerDay;
// The last millisecond of 31 December 9999: the start of the day after it, less one.
const std::int64_t MaxMilliseconds = (daysFromCivil(LastYear, 12, 31) + 1) * MillisecondsPerDay - 1;

// The width is a minimum: 7 at width 2 gives "07", but 12 at width 1 stays "12".
std::string padded(int number, int width) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

/// A number, or a name when the run of letters is three or four long, as M and d allow.
std::string numberOrName(int number, int run, std::string_view name) {
    if (run >= 4)
        return std::string(name);
    if (run == 3)
        return std::string(name.substr(0, ShortNameLength));
    return padded(number, run);
}

std::string writeField(char letter, int run, const DateTime::Parts& parts) {
    switch (letter) {
    case 'y':
        // One or two letters write the year within its century, so 2005 is "5" for y and "05" for
        // yy; three or more write "2005".
        return run <= 2 ? padded(parts.year % 100, run) : padded(parts.year, run);
    case 'M':
        // Months count from 1 and need the offset into the table; weekdays count from 0, Sunday,
        // and do not.
        return numberOrName(parts.month, run, MonthNames[parts.month - 1]);
    case 'd':
        return numberOrName(parts.day, run, DayNames[parts.weekday]);
    case 'H':
        // Longer runs write no more than two digits, so HHH reads the same as HH.
        return padded(parts.hour, std::min(run, 2));
    case 'm':
        return padded(parts.minute, std::min(run, 2));
    default:
        return padded(parts.second, std::min(run, 2));
    }
}

bool isField(char letter) {
    return std::string_view("yMdHms").find(letter) != std::string_view::npos;
}

/// Reads exactly `width` digits at `at` and moves past them.
std::optional<int> readDigits(std::string_view text, std::size_t& at, int width) {
    if (at + width > text.size())
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + width, value);
    if (error != std::errc() || end != text.data() + at + width)
        return std::nullopt;
    at += width;
    return value;
}

// The position moves only on a match, so a caller can try another letter at the same place.
bool readLetter(std::string_view text, std::size_t& at, char letter) {
    if (at >= text.size() || text[at] != letter)
        return false;
    ++at;
    return true;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Out-of-range fields are clamped rather than rolled over into the next field.
    year = Clamp(year, FirstYear, LastYear);
    month = Clamp(month, 1, 12);
    // The day depends on the clamped year and month, so it comes last: 31 February 2023 becomes
    // the 28th.
    day = Clamp(day, 1, daysInMonth(year, month));
    const std::int64_t seconds = Clamp(hour, 0, 23) * 3600 + Clamp(minute, 0, 59) * 60 + Clamp(second, 0, 59);
    milliseconds = daysFromCivil(year, month, day) * MillisecondsPerDay + seconds * MillisecondsPerSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::size_t at = 0;
    const std::optional<int> year = readDigits(text, at, 4);
    // Each field starts where the one before it left `at`, and a missing separator leaves the
    // field empty, which the check below refuses.
    const std::optional<int> month = readLetter(text, at, '-') ? readDigits(text, at, 2) : std::nullopt;
    const std::optional<int> day = readLetter(text, at, '-') ? readDigits(text, at, 2) : std::nullopt;
    if (!year || !month || !day || *year < FirstYear || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(*year, *month))
        return std::nullopt;
    // A time counts only if a digit follows the T or space. Other text after the date is ignored,
    // so "2024-05-01 noon" is midnight of that day.
    const bool hasTime = (readLetter(text, at, 'T') || readLetter(text, at, ' ')) && at < text.size() &&
                         text[at] >= '0' && text[at] <= '9';
    if (!hasTime)
        return DateTime(*year, *month, *day);
    const std::optional<int> hour = readDigits(text, at, 2);
    const std::optional<int> minute = readLetter(text, at, ':') ? readDigits(text, at, 2) : std::nullopt;
    // Seconds may be left out and are then 0, but a second colon without two digits after it
    // fails. What follows the seconds is not looked at.
    const std::optional<int> second = readLetter(text, at, ':') ? readDigits(text, at, 2) : 0;
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return DateTime(*year, *month, *day, *hour, *minute, *second);
}

DateTime DateTime::FromDaysSince1899(double days) {
    // Day 0 is the start of 30 December 1899, so 1.5 is noon on the 31st and 2 is 1 January 1900.
    return DateTime(1899, 12, 30).AddDays(days);
}

double DateTime::GetDaysSince1899() const {
    return SecondsSince(DateTime(1899, 12, 30)) / SecondsPerDay;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // A NaN cannot be cast to a whole number, so the moment stays where it is.
    if (std::isnan(seconds))
        return *this;
    // Every moment of the calendar is exact in a double, which holds whole numbers up to 2^53.
    const double target = static_cast<double>(milliseconds) + seconds * static_cast<double>(MillisecondsPerSecond);
    DateTime moved;
    // The clamp must come before the cast, which is undefined for a double outside the range of
    // int64. An infinite step thus ends at the first or last moment of the calendar.
    moved.milliseconds = static_cast<std::int64_t>(
        std::round(Clamp(target, static_cast<double>(MinMilliseconds), static_cast<double>(MaxMilliseconds))));
    return moved;
}

DateTime DateTime::AddDays(double days) const {
    return AddSeconds(days * SecondsPerDay);
}

double DateTime::SecondsSince(DateTime earlier) const {
    // The subtraction is done in whole milliseconds, so only the division can round. The result is
    // negative when `earlier` is in fact later.
    return static_cast<double>(milliseconds - earlier.milliseconds) / MillisecondsPerSecond;
}

DateTime::Parts DateTime::GetParts() const {
    // Rounding down keeps the time of day from going negative: -1 millisecond is day -1 and second
    // 86399, which is 23:59:59 on 31 December 1969.
    const std::int64_t days = floorDivide(milliseconds, MillisecondsPerDay);
    const int secondOfDay = static_cast<int>((milliseconds - days * MillisecondsPerDay) / MillisecondsPerSecond);
    const CivilDate date = civilFromDays(days);
    // The remainder of a negative day count can be as low as -6, and adding 7 lifts it above zero:
    // day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
    const int weekday = static_cast<int>((days % 7 + 7 + EpochWeekday) % 7);
    return {date.year, date.month, date.day, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60, weekday};
}

std::string DateTime::ToString(std::string_view pattern) const {
    const Parts parts = GetParts();
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        std::size_t end = at + 1;
        // Equal characters form one run whose length picks the format: "HH:mm" splits into HH, a
        // colon and mm.
        while (end < pattern.size() && pattern[end] == letter)
            ++end;
        // Other characters are copied as they stand. There is no escape, so each of the letters
        // yMdHms in a pattern is replaced, even inside a word.
        if (isField(letter))
            text += writeField(letter, static_cast<int>(end - at), parts);
        else
            text.append(end - at, letter);
        at = end;
    }
    return text;
}

} // namespace gatewake
