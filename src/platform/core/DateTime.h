#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gatewake {

/// A Gregorian date and time of day, to the millisecond, from the year 1 to 9999. It knows no time zones.
class DateTime {
public:
    struct Parts {
        int year, month, day, hour, minute, second;
        /// 0 is Sunday.
        int weekday;
    };

    /// Midnight of 1 January 1970.
    DateTime() = default;
    /// A field out of its range is clamped into it, not carried into the next.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2236-04-01", optionally followed by "T" or a space and "13:05" or "13:05:59"; the rest is ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    /// From days since midnight of 30 December 1899, the fraction being the time of day, as save stamps count them;
    /// to the nearest millisecond. Earlier moments count straight on below 0.
    static DateTime FromDaysSince1899(double days);
    double GetDaysSince1899() const;

    /// Saturates at the ends of the calendar.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    double SecondsSince(DateTime earlier) const;
    Parts GetParts() const;

    /// Replaces yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, mm, m, ss and s, with English names.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t milliseconds = 0;
};

} // namespace gatewake
