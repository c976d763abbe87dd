// Moments and spans of time in ticks of 100 ns, counted from the start of year 1. That is the unit of the save files
// and of the server. DateTime::UtcNow reads the world's clock, which a test or the driver may run faster.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yumbo {

struct TimeSpan {
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<int64_t>(seconds * kTicksPerSecond)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static constexpr TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of "d days hh:mm:ss".
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerSecond / 86400); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerSecond / 3600 % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerSecond / 60 % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    // "02:03:04", or from a day on "1.02:03:04". Fractions of a second are dropped.
    std::string ToString() const;
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

struct DateTime {
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;

    static DateTime UtcNow();
    // The local wall clock.
    static DateTime Now();
    // The machine's own UTC clock; unlike the others it needs no world and suits any thread.
    static DateTime SystemUtcNow();

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(int64_t seconds);
    // Reads "2027-01-04", optionally followed by "T12:00[:00[.5]]" and "Z" or "+03:30"; an offset is converted to UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    // The binary form holds the ticks, and in its top two bits the kind; ToBinary marks them as UTC.
    static DateTime FromBinary(int64_t binary);
    int64_t ToBinary() const { return ticks | int64_t{1} << 62; }

    int64_t ToUnixSeconds() const { return (ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }
    // "2027-01-04T12:00:00Z", with a fraction only when there is one.
    std::string ToIso() const;
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    // 0 is Sunday.
    int DayOfWeek() const { return (TimeSpan{ticks}.Days() + 1) % 7; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::FromDays(1).ticks}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    constexpr TimeSpan operator-(DateTime earlier) const { return {ticks - earlier.ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace yumbo
