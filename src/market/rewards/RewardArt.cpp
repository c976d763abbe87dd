/*
 * Finds the picture and the title key of a reward kind. Both lookups go through ArtOf, which asks
 * the power-ups first and then the table here.
 */
#include "market/api/RewardArt.h"

#include <algorithm>

#include "presentation/api/PowerUpKind.h"

namespace yumbo {
namespace {

struct Art {
    RewardType kind;
    const char* sprite;
    // Stays empty for kinds without a title, such as Chest, and RewardTitleKey then returns an
    // empty string.
    const char* titleKey = "";
};

// Power-ups aside, which declare theirs.
constexpr Art kArt[] = {
    {RewardType::Coin, "rewards/coins_2", "Coin"},
    {RewardType::Rocket, "rewards/rocket", "Rocket"},
    {RewardType::Bomb, "rewards/bomb", "Bomb"},
    {RewardType::Cube, "rewards/cube", "Rubic"},
    {RewardType::Life, "ui/heart_unlimited", "Healt"},
    {RewardType::Chest, "rewards/chest_orange"},
    {RewardType::ComboBooster, "ui/gift"},
    {RewardType::ExteraMove, "rewards/extra_moves"},
    {RewardType::DoubleScoreStar, "rewards/double_star"},
    {RewardType::FreeHammer, "rewards/free_hammer"},
    {RewardType::SeasonPass, "rewards/season_pass"},
};

Art ArtOf(RewardType kind) {
    // Power-ups are matched by the kind's enum name, so the two names must agree for the
    // power-up's own art to be found.
    if (const PowerUpKind* powerUp = FindPowerUpKind(EnumName(kind))) return {kind, powerUp->picture, powerUp->nameKey};
    const auto* found = std::ranges::find(kArt, kind, &Art::kind);
    // A kind found in neither place gets an empty sprite name and title key rather than an error.
    return found == std::end(kArt) ? Art{kind, ""} : *found;
}

}  // namespace

std::string RewardSprite(RewardType kind) { return ArtOf(kind).sprite; }
std::string RewardTitleKey(RewardType kind) { return ArtOf(kind).titleKey; }

}  // namespace yumbo
