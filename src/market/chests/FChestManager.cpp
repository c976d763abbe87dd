/*
 * Decides when the level chest is ready and draws the contents of both chests. Readiness is
 * latched in the preferences, so it outlasts both a restart and the level that earned it, until
 * the chest is used or progress is refreshed. The stars of the latest level live in memory alone.
 * The draws read the current level from the player's profile each time and change no state here.
 */
#include "market/chests/FChestManager.h"

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {
namespace {

using enum RewardType;
using Kinds = std::vector<RewardType>;

constexpr int kStarsPerChest = 20;
constexpr int kLivesInStarChest = 5;
constexpr std::array kLevelChestCoins{10, 15, 20, 25, 30};
constexpr std::array kStarChestCoins{10, 15, 20};
constexpr std::array kBoosts{Rocket, Bomb, Cube};

int CurrentLevel() { return Service<IPlayerProfile>().GetCurrentLevel(); }

// Needs at least one choice.
auto Draw(const auto& choices) { return choices[Random::Index(choices.size())]; }

// Those that a player at this level has unlocked, as rewards of their names.
Kinds LevelChestPowerUps(int level) {
    Kinds reached;
    // Every power-up name has to be a `RewardType` name as well, because `value()` throws when
    // parsing finds none.
    for (const PowerUpKind& kind : PowerUpKinds())
        if (level >= kind.unlockLevel) reached.push_back(ParseEnum<RewardType>(kind.name).value());
    return reached;
}

// Early on this includes power-ups that are still locked.
Kinds StarChestExtras(int level) {
    // Tested first, since these levels would otherwise fall under the next line. Levels below 11
    // do take that line and get both tools.
    if (level == 11 || level == 12) return {Hammer};
    if (level < 20) return {Hammer, PizzaCutter};
    if (level < 26) return {Hammer, PizzaCutter, Oven, Life};
    if (level < 34) return {Hammer, PizzaCutter, Oven, Mixer, Life};
    return {Hammer, PizzaCutter, Oven, Mixer, Sauce, Life};
}

}  // namespace

FChestManager::FChestManager() { CServiceLocator::Register<IChestManager>(this); }

void FChestManager::Initialization() {
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &FChestManager::Refresh));
}

void FChestManager::Refresh() {
    ResetEarnStars();
    SetIsChestReadyToOpen(false);
}

void FChestManager::AddLevelStar(int starCount) {
    Service<IPlayerProfile>().AddStars(starCount);
    // Replaces the count where the profile adds to its own: 2 stars and then 3 leave 3 here.
    _levelEarnStars = starCount;
}

// Integer division makes the result lie above the current level even on a chest level. If chests
// came every 10 levels, both 20 and 25 would give 30.
int FChestManager::NextFoodChestLevel() const { return (CurrentLevel() / kLevelsPerChest + 1) * kLevelsPerChest; }
bool FChestManager::CanOpenLevelChest() const { return CurrentLevel() % kLevelsPerChest == 0; }
bool FChestManager::IsChestReadyToOpen() const { return Preferences::GetInt(STAR_CHEST_KEY) == 1; }
int FChestManager::StarRewardLimit() const { return kStarsPerChest; }

void FChestManager::SetIsChestReadyToOpen(bool isReady) {
    Preferences::SetInt(STAR_CHEST_KEY, isReady ? 1 : 0);
    Preferences::Save();
}

void FChestManager::ChecklLevelChestState() {
    // Sets the flag but does not clear it on other levels, so an unopened chest stays ready as the
    // player moves on.
    if (CanOpenLevelChest()) SetIsChestReadyToOpen(true);
    ResetEarnStars();
}

std::vector<Reward> FChestManager::GetLevelChestRewardsForLevel() {
    std::vector<Reward> rewards{{Coin, Draw(kLevelChestCoins)}, {Draw(kBoosts), 1}};
    // A player who has unlocked no power-up gets two rewards instead of three.
    if (const Kinds powerUps = LevelChestPowerUps(CurrentLevel()); !powerUps.empty()) {
        rewards.push_back({Draw(powerUps), 1});
    }
    return rewards;
}

std::vector<Reward> FChestManager::GetStarChestRewards() {
    const int coins = Draw(kStarChestCoins);

    Kinds boosts(kBoosts.begin(), kBoosts.end());
    // The second reward comes from the boosts and the extras together: at level 12 that is Rocket,
    // Bomb, Cube or Hammer, each equally likely.
    Kinds anything = StarChestExtras(CurrentLevel());
    anything.insert(anything.begin(), boosts.begin(), boosts.end());
    const RewardType second = Draw(anything);
    // Keeps the third reward different from the second. At least two boosts remain, so the last
    // draw has something to choose from: after Bomb, it is Rocket or Cube.
    std::erase(boosts, second);

    return {{Coin, coins}, {second, second == Life ? kLivesInStarChest : 1}, {Draw(boosts), 1}};
}

}  // namespace yumbo
