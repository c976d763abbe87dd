// The rules of the daily bonus: which rewards are dealt, and what each one gives.
#pragma once

#include <array>
#include <string>

#include "menu/api/EDailyRewardType.h"

namespace yumbo {

inline constexpr int kDailyCardCount = 9;

// The kind on each card, and then the one left out.
using DailyDeal = std::array<EDailyRewardType, kDailyCardCount + 1>;

// Every kind once, in order.
DailyDeal NewDailyDeal();
// Shuffles, then brings back the coins or the lives if they were left out. The lives may displace the coins.
void GetDailyBonusRewards(DailyDeal& deal);

void GrantDailyReward(EDailyRewardType kind);
std::string DailyRewardTitleKey(EDailyRewardType kind);

}  // namespace yumbo
