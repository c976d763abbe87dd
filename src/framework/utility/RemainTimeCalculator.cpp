/*
 * Brings each kind of input to a span of whole seconds through CalculateWithDays, from which
 * CalculateWithoutDays then takes the remainder by one day.
 */
#include "framework/utility/RemainTimeCalculator.h"

namespace yumbo::RemainTimeCalculator {

TimeSpan CalculateWithDays(int remainSec) { return {remainSec * TimeSpan::kTicksPerSecond}; }
TimeSpan CalculateWithDays(DateTime endDate) { return CalculateWithDays(endDate - DateTime::UtcNow()); }
TimeSpan CalculateWithDays(TimeSpan remainTime) {
    // The fraction is cut, not rounded: 2.7 s left gives 2 s, and the last part of a second gives
    // 0.
    return {remainTime.ticks - remainTime.ticks % TimeSpan::kTicksPerSecond};
}

TimeSpan CalculateWithoutDays(int remainSec) { return CalculateWithoutDays(CalculateWithDays(remainSec)); }
TimeSpan CalculateWithoutDays(DateTime endDate) { return CalculateWithoutDays(CalculateWithDays(endDate)); }
TimeSpan CalculateWithoutDays(TimeSpan remainTime) {
    // 25 hours give 1 hour, and exactly 24 hours give 0.
    return {CalculateWithDays(remainTime).ticks % TimeSpan::FromDays(1).ticks};
}

}  // namespace yumbo::RemainTimeCalculator
