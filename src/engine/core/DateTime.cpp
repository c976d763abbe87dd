/*
 * Turns tick counts into calendar dates, text and Unix seconds, and back. Calendar work goes
 * through chrono's count of days from 1970, shifted by the epoch's day number. The clock and any
 * fixed local offset come from the current world, except in SystemUtcNow.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include <fmt/core.h>

#include "engine/core/World.h"

namespace yumbo {
namespace {

namespace chrono = std::chrono;

// 719162, the days from the start of year 1 to 1970.
constexpr int kUnixEpochDay = TimeSpan{DateTime::kUnixEpochTicks}.Days();

chrono::year_month_day CalendarDate(DateTime moment) {
    return chrono::sys_days(chrono::days(TimeSpan{moment.ticks}.Days() - kUnixEpochDay));
}

// A fixed offset in the environment wins. Otherwise the system's zone is asked about this very
// moment, so summer time counts; if that fails, the offset is zero.
TimeSpan LocalOffset(DateTime utc) {
    if (const auto& fixed = World::Current().Outside().localOffset) return *fixed;
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan{};
}

// Consumes text from the front. A failure sticks, so a caller may read on and check once at the
// end.
struct Scanner {
    std::string_view rest;
    bool failed = false;

    bool Take(char wanted) {
        if (!rest.starts_with(wanted)) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
    // Wants exactly this many digits: with 2 and 59, "7:" fails for want of a digit and "60" for
    // its size.
    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
        failed |= digits > 0 || value > max;
        return value;
    }
    int NumberAfter(char separator, int max) {
        failed |= !Take(separator);
        return Number(2, max);
    }
    TimeSpan HoursAndMinutes() {
        const int hours = Number(2, 23);
        return TimeSpan::FromMinutes(hours * 60 + NumberAfter(':', 59));
    }
};

}  // namespace

std::string TimeSpan::ToString() const {
    if (ticks < 0) return "-" + TimeSpan{-ticks}.ToString();
    const std::string time = fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    return Days() > 0 ? fmt::format("{}.{}", Days(), time) : time;
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    unsigned days = 0, hours = 0, minutes = 0, seconds = 0;
    const std::string terminated(text);
    // A missing character is found at npos, the largest value. So "1.02:03:04" has days (1 < 4),
    // "02:03:04" has none, and in "02:03:04.5" the dot comes too late to count as one for days.
    const bool hasDays = text.find('.') < text.find(':');
    const bool isRead = hasDays
                            ? std::sscanf(terminated.c_str(), "%6u.%2u:%2u:%2u", &days, &hours, &minutes, &seconds) == 4
                            : std::sscanf(terminated.c_str(), "%2u:%2u:%2u", &hours, &minutes, &seconds) == 3;
    // sscanf takes a minus sign even for %u and wraps the number, so a dash anywhere is refused.
    if (!isRead || text.find('-') != text.npos || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return FromDays(days) + FromSeconds(hours * 3600 + minutes * 60 + seconds);
}

DateTime DateTime::UtcNow() { return World::Current().Outside().utcNow(); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::SystemUtcNow() {
    const auto sinceEpoch = chrono::duration_cast<chrono::nanoseconds>(chrono::system_clock::now().time_since_epoch());
    return {kUnixEpochTicks + sinceEpoch.count() / 100};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
    return FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    // The limits are the whole seconds of years 1 to 9999; clamping before the multiplication
    // keeps it from overflowing.
    constexpr int64_t kFirst = -kUnixEpochTicks / TimeSpan::kTicksPerSecond;
    constexpr int64_t kLast = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    return {kUnixEpochTicks + std::clamp(seconds, kFirst, kLast) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner in{text};
    const int year = in.Number(4, 9999);
    const int month = in.NumberAfter('-', 12);
    const int day = in.NumberAfter('-', 31);
    // Number lets day 31 through in any month; ok() stops dates such as 2027-02-30 before they
    // reach From.
    if (year == 0 || !(chrono::year(year) / month / day).ok()) return std::nullopt;
    DateTime moment = From(year, month, day);
    if (in.Take('T') || in.Take(' ')) {
        moment = moment + in.HoursAndMinutes();
        if (in.Take(':')) moment = moment.AddSeconds(in.Number(2, 59));
        if (in.Take('.')) {
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 *
            // 100,000 ticks. After seven digits the unit is 0, and further ones are read without
            // effect.
            for (int64_t unit = TimeSpan::kTicksPerSecond / 10; in.AtDigit(); unit /= 10) {
                moment.ticks += unit * in.Number(1, 9);
            }
        }
        // Local time ahead of UTC is brought back: 12:00+03:30 becomes 08:30. Without an offset or
        // "Z" the time is taken as UTC.
        if (in.Take('+')) {
            moment = moment - in.HoursAndMinutes();
        } else if (in.Take('-')) {
            moment = moment + in.HoursAndMinutes();
        } else {
            in.Take('Z');
        }
    }
    if (in.failed || !in.rest.empty()) return std::nullopt;
    return moment;
}

// Drops the two kind bits. The 62 left can exceed the last valid moment, hence the cap.
DateTime DateTime::FromBinary(int64_t binary) { return {std::min(binary & ((int64_t{1} << 62) - 1), kMaxTicks)}; }

std::string DateTime::ToIso() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const int64_t fraction = ticks % TimeSpan::kTicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // 5,000,000 ticks give ".5000000" and then ".5". The fraction is not zero here, so a digit
        // always remains after the dot.
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text + 'Z';
}

DateTime DateTime::ToLocalTime() const { return *this + LocalOffset(*this); }
// The offset depends on the UTC moment, which is not known yet. The inner call treats the local
// time as UTC for a first estimate; the outer one takes the offset at that estimate, which matters
// near a clock change.
DateTime DateTime::ToUniversalTime() const { return *this - LocalOffset(*this - LocalOffset(*this)); }

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

}  // namespace yumbo
