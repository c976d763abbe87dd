#pragma once

// Remaining-time texts for timers and badges, in the current language and its digits.

#include <string>

#include "engine/core/DateTime.h"

namespace yumbo::TextUtillity {

// "01 :05 :09". The input is limited to 0 to 359,999.
std::string ToRemainTime(int totalSecond, bool isRtl);

// "2 days" from one day on, otherwise "1 :05 :09 ".
std::string RemainTime(int totalSecond);
std::string RemainTime(TimeSpan remainTime);

// The largest unit and its count: "5 min". Logs an error and gives "" when no time is left.
std::string RemainTimeStatic(int totalSecond);

// "05 :09 "
std::string ConvertFormatToTimerWithoutHour(int minutes, int seconds);
// "1 :05 :09 "
std::string ConvertFormatToTimerWithHour(int hours, int minutes, int seconds);
// The count of the largest unit, always in ASCII digits, and the unit: "5 min". Not yet shaped.
std::string ConvertFormatToTimerWithTitle(TimeSpan remainingTime);

}  // namespace yumbo::TextUtillity
