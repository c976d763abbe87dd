/*
 * Deals the kinds of the daily bonus and pays out one of them. NewDailyDeal makes an ordered deal
 * and GetDailyBonusRewards shuffles it in place, leaving its last entry without a card. Payout and
 * title both read the same reward table, so they agree. The shuffle only swaps entries, so a deal
 * that holds each kind once keeps doing so.
 */
#include "menu/daily_bonus/DailyRewards.h"

#include <algorithm>

#include "board/api/ItemEnums.h"
#include "engine/core/Random.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/ReportCurrency.h"
#include "market/api/Reward.h"
#include "market/api/RewardArt.h"
#include "market/rewards/RewardStock.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

// By EDailyRewardType.
constexpr std::pair<RewardType, int> kRewards[] = {
    {RewardType::Coin, 50}, {RewardType::Hammer, 1}, {RewardType::Oven, 1},   {RewardType::PizzaCutter, 1},
    {RewardType::Mixer, 1}, {RewardType::Sauce, 1},  {RewardType::Rocket, 1}, {RewardType::Bomb, 1},
    {RewardType::Cube, 1},  {RewardType::Life, 5},
};

// The kind is used as the row number, so a new kind needs its row at the same position as in the
// enum.
Reward RewardOf(EDailyRewardType kind) {
    const auto [type, amount] = kRewards[static_cast<size_t>(kind)];
    return {type, amount};
}

// A card in the half of the grid that does not hold the lives; never the last one.
size_t SlotAwayFromLives(const DailyDeal& deal) {
    constexpr int kSecondHalf = 5;
    // Lives at index 6 give a slot from the first half. Lives at index 9, the entry left out, fail
    // the upper bound and give one from the second half.
    const auto lives = std::ranges::find(deal, EDailyRewardType::Life) - deal.begin();
    const bool areInSecondHalf = lives >= kSecondHalf && lives < kDailyCardCount;
    return static_cast<size_t>(areInSecondHalf ? Random::Range(0, kSecondHalf)
                                               : Random::Range(kSecondHalf, kDailyCardCount - 1));
}

}  // namespace

DailyDeal NewDailyDeal() {
    DailyDeal deal;
    for (size_t i = 0; i < deal.size(); ++i) deal[i] = static_cast<EDailyRewardType>(i);
    return deal;
}

void GetDailyBonusRewards(DailyDeal& deal) {
    for (size_t i = 0; i < deal.size(); ++i) {
        std::swap(deal[i], deal[i + static_cast<size_t>(Random::Index(deal.size() - i))]);
    }
    // At most one of the two swaps happens. Coins go into the half without the lives and so cannot
    // push them out, which leaves nothing for the second pass to do.
    for (const EDailyRewardType wanted : {EDailyRewardType::Coins, EDailyRewardType::Life}) {
        if (deal.back() == wanted) std::swap(deal.back(), deal[SlotAwayFromLives(deal)]);
    }
}

void GrantDailyReward(EDailyRewardType kind) {
    auto& profile = Service<IPlayerProfile>();
    const Reward reward = RewardOf(kind);
    // Lives are booked as extra hearts of their own type; the other kinds go into the stock.
    if (reward.RewardType == RewardType::Life) {
        profile.AddExtraHeart(reward.RewardCount, ExtraHeartType::DailyRewardHeart);
    } else {
        AddToStock(profile, reward.RewardType, reward.RewardCount);
    }
    // That the day's bonus is used up has been saved already.
    profile.QueueGameDataSave();
    ReportCurrency(reward.Name(), reward.RewardCount, "Loot", "Daily");
}

std::string DailyRewardTitleKey(EDailyRewardType kind) { return RewardTitleKey(RewardOf(kind).RewardType); }

}  // namespace yumbo
