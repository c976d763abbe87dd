/*
 * Writes a duration either as a clock or as the count of its largest unit. Clock texts go through
 * CRorevuzConverter, which sets their digits, and counted texts through the look functions with a
 * unit key. ToRemainTime is told the writing direction by its caller, while the other clock texts
 * ask the ILocalizeDetect service on each call.
 */
#include "framework/utility/TextUtillity.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/locator/CServiceLocator.h"
#include "look/Localizer.h"
#include "player/api/CRorevuzConverter.h"
#include "player/api/ILocalizeDetect.h"

namespace yumbo::TextUtillity {
namespace {

// 99:59:59, the longest time whose hours fit in two digits.
constexpr int kMaxTimerSeconds = 100 * 3600 - 1;

struct Amount {
    const char* unitKey;
    int count;
};

// Tests from the largest unit down and drops the smaller parts, so 1 day and 23 hours count as 1
// day. A negative span passes all the tests and ends as 0 seconds.
Amount LargestUnit(TimeSpan span) {
    if (span.Days() > 0) return {"Day", span.Days()};
    if (span.Hours() > 0) return {"HourAgo", span.Hours()};
    if (span.Minutes() > 0) return {"MinutesAgo", span.Minutes()};
    return {"Seconds", std::max(span.Seconds(), 0)};
}

std::string WithLocalDigits(std::string_view text) {
    return CRorevuzConverter::GetNumberByLocalize(text, Service<ILocalizeDetect>().IsRTL());
}

std::string CountAndUnit(Amount amount) { return look::CountForLabel(amount.unitKey, amount.count); }

}  // namespace

std::string ToRemainTime(int totalSecond, bool isRtl) {
    const int seconds = std::clamp(totalSecond, 0, kMaxTimerSeconds);
    // 3909 seconds give 3909 / 3600 = 1 hour, 65 % 60 = 5 minutes and 9 seconds.
    return CRorevuzConverter::GetNumberByLocalize(
        fmt::format("{:02} :{:02} :{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60), isRtl);
}

std::string RemainTime(int totalSecond) { return RemainTime(TimeSpan::FromSeconds(totalSecond)); }

std::string RemainTime(TimeSpan remainTime) {
    if (remainTime.Days() > 0) return CountAndUnit(LargestUnit(remainTime));
    // Reached only when there is no whole day, so the hours lose nothing by leaving days out.
    return ConvertFormatToTimerWithHour(remainTime.Hours(), remainTime.Minutes(), remainTime.Seconds());
}

std::string RemainTimeStatic(int totalSecond) {
    // The test keeps zero and negative times from being shown as "0" of a unit.
    if (totalSecond > 0) return CountAndUnit(LargestUnit(TimeSpan::FromSeconds(totalSecond)));
    Log::Error("THere is no valid time to converting text");
    return {};
}

std::string ConvertFormatToTimerWithoutHour(int minutes, int seconds) {
    return WithLocalDigits(fmt::format("{:02} :{:02} ", minutes, seconds));
}

std::string ConvertFormatToTimerWithHour(int hours, int minutes, int seconds) {
    return WithLocalDigits(fmt::format("{} :{:02} :{:02} ", hours, minutes, seconds));
}

std::string ConvertFormatToTimerWithTitle(TimeSpan remainingTime) {
    const Amount amount = LargestUnit(remainingTime);
    return look::CountInWords(amount.unitKey, amount.count);
}

}  // namespace yumbo::TextUtillity
