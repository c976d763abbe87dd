/*
 * Converts dates to and from Unix times and fixed-width text. ToInvariantText and
 * FromInvariantText depend on each other: parsing formats its result again and accepts only an
 * identical text, so their layouts must change together.
 */
#include "framework/utility/DateTimeExtensions.h"

#include <algorithm>

#include <fmt/core.h>

namespace yumbo::DateTimeExtensions {

int64_t TotalSeconds(DateTime dateTime) { return dateTime.ToUnixSeconds(); }

int64_t NowInTotalSeconds() { return TotalSeconds(DateTime::UtcNow()); }

DateTime FromUnixTimeMiliseconds(int64_t unixTime) {
    constexpr int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;
    constexpr int64_t kEarliest = -DateTime::kUnixEpochTicks / kTicksPerMillisecond;
    constexpr int64_t kLatest = (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / kTicksPerMillisecond;
    // Clamping comes before the multiplication, so extreme input neither overflows nor leaves the
    // range of DateTime.
    return {DateTime::kUnixEpochTicks + std::clamp(unixTime, kEarliest, kLatest) * kTicksPerMillisecond};
}

std::string FormatTimeLeft(int totalSeconds, std::string_view seperator) {
    return fmt::format("{:02}{}{:02}", totalSeconds / 60, seperator, totalSeconds % 60);
}

std::string ToInvariantText(DateTime dateTime) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", dateTime.Month(), dateTime.Day(), dateTime.Year(),
                       dateTime.Hour(), dateTime.Minute(), dateTime.Second());
}

std::optional<DateTime> FromInvariantText(std::string_view text) {
    // The fixed length guarantees that every substr below starts inside the text.
    if (text.size() != std::string_view("MM/dd/yyyy HH:mm:ss").size()) return std::nullopt;
    // "03/04/2024 05:06:07" is handed to the parser as "2024-03-04T05:06:07Z".
    const auto date = DateTime::Parse(
        fmt::format("{}-{}-{}T{}Z", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(11)));
    // Writing it again checks the separators.
    return date && ToInvariantText(*date) == text ? date : std::nullopt;
}

}  // namespace yumbo::DateTimeExtensions
