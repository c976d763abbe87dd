#include "market/api/RewardArt.h"

#include <algorithm>

namespace yumbo {
namespace {

struct Art {
    RewardType kind;
    const char* sprite;
    const char* titleKey = "";
};

constexpr Art kArt[] = {
    {RewardType::Coin, "rewards/coins_2", "Coin"},     {RewardType::Hammer, "rewards/hammer", "Hammer"},
    {RewardType::Oven, "rewards/oven", "Oven"},        {RewardType::PizzaCutter, "rewards/pizza_cutter", "PizzaCutter"},
    {RewardType::Rocket, "rewards/rocket", "Rocket"},  {RewardType::Bomb, "rewards/bomb", "Bomb"},
    {RewardType::Cube, "rewards/cube", "Rubic"},       {RewardType::Mixer, "rewards/mixer", "Mixer"},
    {RewardType::Life, "ui/heart_unlimited", "Healt"}, {RewardType::Sauce, "rewards/sauce", "Sauce"},
    {RewardType::Chest, "rewards/chest_orange"},       {RewardType::ComboBooster, "ui/gift"},
    {RewardType::ExteraMove, "rewards/extra_moves"},   {RewardType::DoubleScoreStar, "rewards/double_star"},
    {RewardType::FreeHammer, "rewards/free_hammer"},   {RewardType::SeasonPass, "rewards/season_pass"},
};

Art ArtOf(RewardType kind) {
    const auto* found = std::ranges::find(kArt, kind, &Art::kind);
    return found == std::end(kArt) ? Art{kind, ""} : *found;
}

}  // namespace

std::string RewardSprite(RewardType kind) { return ArtOf(kind).sprite; }
std::string RewardTitleKey(RewardType kind) { return ArtOf(kind).titleKey; }

}  // namespace yumbo
