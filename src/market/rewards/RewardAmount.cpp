/*
 * Chooses between time and a signed count for a reward's amount.
 */
#include "market/rewards/RewardAmount.h"

#include "framework/utility/TextUtillity.h"

namespace yumbo {

bool IsDuration(RewardType kind, LivesCount lives) { return kind == RewardType::Life && lives == LivesCount::Seconds; }

look::Words DurationText(int seconds) { return look::Shown(TextUtillity::RemainTimeStatic(seconds)); }

look::Words AmountText(RewardType kind, int count, LivesCount lives) {
    // For `Life`, 900 reads as a time when it counts seconds, but as "+900" when it counts lives.
    return IsDuration(kind, lives) ? DurationText(count) : look::Digits(fmt::format("+{}", count));
}

}  // namespace yumbo
