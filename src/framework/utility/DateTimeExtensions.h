#pragma once

// Unix times and the plain text forms of dates.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace yumbo::DateTimeExtensions {

// Whole seconds since 1970-01-01 00:00:00.
int64_t TotalSeconds(DateTime dateTime);
int64_t NowInTotalSeconds();
DateTime FromUnixTimeMiliseconds(int64_t unixTime);

// "02:05" for 125 and ":". The minutes may pass 59.
std::string FormatTimeLeft(int totalSeconds, std::string_view seperator);

// "MM/dd/yyyy HH:mm:ss", the form in which preferences and JSON documents keep dates.
std::string ToInvariantText(DateTime dateTime);
std::optional<DateTime> FromInvariantText(std::string_view text);

}  // namespace yumbo::DateTimeExtensions
