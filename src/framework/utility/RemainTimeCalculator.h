#pragma once

// The time left until something ends, in whole seconds.

#include "engine/core/DateTime.h"

namespace yumbo::RemainTimeCalculator {

TimeSpan CalculateWithDays(int remainSec);
TimeSpan CalculateWithDays(DateTime endDate);
TimeSpan CalculateWithDays(TimeSpan remainTime);

// Whole days are dropped, not folded into the hours.
TimeSpan CalculateWithoutDays(int remainSec);
TimeSpan CalculateWithoutDays(DateTime endDate);
TimeSpan CalculateWithoutDays(TimeSpan remainTime);

}  // namespace yumbo::RemainTimeCalculator
