#include "menu/daily_bonus/DailyRewards.h"

#include <algorithm>

#include "board/api/ItemEnums.h"
#include "engine/core/Random.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {
namespace {

struct DailyReward {
    const char* item;  // as reported to analytics
    const char* titleKey;
    int amount = 1;
};

// By EDailyRewardType.
constexpr DailyReward kRewards[] = {
    {"Coin", "Coin", 50}, {"Hammer", "Hammer"}, {"Oven", "Oven"},     {"PizzaCutter", "PizzaCutter"},
    {"Mixer", "Mixer"},   {"Sauce", "Sauce"},   {"Rocket", "Rocket"}, {"Bomb", "Bomb"},
    {"Cube", "Rubic"},    {"Life", "Healt", 5},
};

const DailyReward& RewardOf(EDailyRewardType kind) { return kRewards[static_cast<size_t>(kind)]; }

// A card in the half of the grid that does not hold the lives; never the last one.
size_t SlotAwayFromLives(const DailyDeal& deal) {
    constexpr int kSecondHalf = 5;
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
    for (const EDailyRewardType wanted : {EDailyRewardType::Coins, EDailyRewardType::Life}) {
        if (deal.back() == wanted) std::swap(deal.back(), deal[SlotAwayFromLives(deal)]);
    }
}

void GrantDailyReward(EDailyRewardType kind) {
    auto& profile = Service<IPlayerProfile>();
    const int amount = RewardOf(kind).amount;
    switch (kind) {
        using enum EDailyRewardType;
        case Coins: profile.AddCoin(static_cast<uint32_t>(amount)); break;
        case Hammer: profile.AddPowerUpCount(amount, EPowerUpType::Hammer); break;
        case Oven: profile.AddPowerUpCount(amount, EPowerUpType::Oven); break;
        case PizzaCutter: profile.AddPowerUpCount(amount, EPowerUpType::PizzaCutter); break;
        case Mixer: profile.AddPowerUpCount(amount, EPowerUpType::Mixer); break;
        case Sauce: profile.AddPowerUpCount(amount, EPowerUpType::Sauce); break;
        case Rocket: profile.AddBoostCount(amount, EBoostType::Rocket); break;
        case Bomb: profile.AddBoostCount(amount, EBoostType::Bomb); break;
        case Cube: profile.AddBoostCount(amount, EBoostType::Cube); break;
        case Life: profile.AddExtraHeart(amount, ExtraHeartType::DailyRewardHeart); break;
    }
    Events().BroadcastEvent<std::string, int, std::string, std::string>(ETypeEvent::OnCurrencyChange,
                                                                        RewardOf(kind).item, amount, "Loot", "Daily");
}

const char* DailyRewardTitleKey(EDailyRewardType kind) { return RewardOf(kind).titleKey; }

}  // namespace yumbo
