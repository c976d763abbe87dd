// Coins, stars, boosts, power-ups and rewards.
#include <algorithm>

#include "board/api/ItemEnums.h"
#include "engine/core/Saturating.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "gameflow/api/IHeartManager.h"
#include "market/api/Reward.h"
#include "player/api/PlayerItemType.h"
#include "player/api/Unlocks.h"
#include "player/profile/PlayerProfile.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {
namespace {

constexpr int kNoPowerUp = -1;  // the count of one that is locked or was never given
// An ordinary count, not a special mark: DeacreasePowerUpCount still takes from it, so one use
// leaves 99998.
constexpr int kEndlessPowerUps = 99999;
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;

// A negative enumerator turns into a huge index, which the .at() calls below reject with an
// exception.
size_t Index(auto kind) { return static_cast<size_t>(kind); }

}  // namespace

void PlayerProfile::AddCoin(uint32_t amount) {
    const uint32_t before = CoinCount();
    // Added in 64 bits and then clamped: 2147483000 coins plus 1000 would be 2147484000, and the
    // player is left with 2147483647 instead of a wrapped, negative count.
    _playerGameDataV2.CoinCount = ClampTo<int32_t>(int64_t{before} + amount);
    // The event carries the new count and then the old one. UpdateCoinLable sends the current
    // count twice, so its listeners see no difference between the two.
    if (_eventManager) _eventManager->BroadcastEvent(ETypeEvent::OnCoinCountChange, CoinCount(), before);
    AnnounceGameData();
}

void PlayerProfile::RemoveCoin(uint32_t amount, bool isBroadcast) {
    // The count is unsigned here, so taking more than is held would wrap to a huge number. The min
    // prevents it: removing 50 from 30 takes 30 and leaves 0. A caller that needs the full price
    // paid must compare the count first.
    _playerGameDataV2.CoinCount = static_cast<int32_t>(CoinCount() - std::min(amount, CoinCount()));
    UpdateCoinLable();
    // isBroadcast governs only the game data announcement; the coin event above is sent either way
    // when there is an event manager.
    if (isBroadcast) AnnounceGameData();
}

void PlayerProfile::UpdateCoinLable() {
    if (_eventManager) _eventManager->BroadcastEvent(ETypeEvent::OnCoinCountChange, CoinCount(), CoinCount());
}

void PlayerProfile::AddStars(int starCount) {
    // A negative starCount takes stars away, but not below 0. The addition saturates before the
    // clamp, so a huge amount ends at kMaxEarnedStars and does not overflow on the way.
    _playerGameDataV2.EarnedStars =
        std::clamp(SaturatingAdd(TotalStars(), starCount), 0, PlayerGameDataV2::kMaxEarnedStars);
    AnnounceGameData();
}

// A negative stored count reads as 0, and AddBoostCount builds on this reading: a stored -1 plus 3
// gives 3, not 2.
int PlayerProfile::BoostCount(EBoostType boostType) const {
    return std::max(_playerGameDataV2.BoostCounts.at(Index(boostType)), 0);
}

// Shows 0 while boosts are locked, though the stored count remains. Code that changes counts uses
// BoostCount, so boosts won before the unlock are kept.
int PlayerProfile::GetBoostCount(EBoostType boostType) const { return IsBoostsLock() ? 0 : BoostCount(boostType); }

void PlayerProfile::AddBoostCount(int amount, EBoostType boostType) {
    _playerGameDataV2.BoostCounts.at(Index(boostType)) = SaturatingAdd(BoostCount(boostType), amount);
    _eventManager->BroadcastEvent(ETypeEvent::OnBoostCountChange);
}

void PlayerProfile::DecreaseBoostCount(EBoostType boostType) {
    // With none left nothing happens at all: the count stays at 0 and no event is sent.
    if (BoostCount(boostType) > 0) AddBoostCount(-1, boostType);
}

// Every call adds the gift again, so callers test IsBoostsLock first.
void PlayerProfile::UnlockAllBoost() {
    _playerGameDataV2.UnlockBoosts();
    for (int32_t& count : _playerGameDataV2.BoostCounts) count = SaturatingAdd(count, kBoostsGivenAtUnlock);
}

// A locked power-up reports -1 whatever count is stored for it, so callers must not add this
// result to another count.
int PlayerProfile::GetPowerUpCount(EPowerUpType type) const {
    return PowerUpLockState(static_cast<int>(type)) ? kNoPowerUp : _playerGameDataV2.PowerUpCounts.at(Index(type));
}

void PlayerProfile::AddPowerUpCount(int amount, EPowerUpType type) {
    int32_t& count = _playerGameDataV2.PowerUpCounts.at(Index(type));
    // The mark for none given counts as 0, so -1 plus 3 gives 3. The lock is left as it was: a
    // locked kind gathers a count that GetPowerUpCount does not show yet.
    count = SaturatingAdd(count == kNoPowerUp ? 0 : count, amount);
}

void PlayerProfile::DeacreasePowerUpCount(EPowerUpType type) {
    int32_t& count = _playerGameDataV2.PowerUpCounts.at(Index(type));
    if (count > 0) --count;
    AnnounceGameData();
}

bool PlayerProfile::PowerUpLockState(int index) const { return _playerGameDataV2.IsPowerUpLock.at(index); }

// Opens the lock without giving any; SkipToLevel adds the gift itself.
void PlayerProfile::UnLockPowerUps(int index) { _playerGameDataV2.IsPowerUpLock.at(index) = false; }

void PlayerProfile::UnlockAllPowerUps() {
    _playerGameDataV2.IsPowerUpLock.assign(PlayerGameDataV2::kPowerUpKinds, false);
    _playerGameDataV2.PowerUpCounts.assign(PlayerGameDataV2::kPowerUpKinds, kEndlessPowerUps);
}

void PlayerProfile::ClaimReward(const Reward& reward, const std::string& description, const std::string& source,
                                bool showCoin) {
    const int count = reward.RewardCount;
    // Power-ups are matched by enumerator name, so a new one can be rewarded only if RewardType
    // and the power-up table spell it alike.
    if (const PowerUpKind* powerUp = FindPowerUpKind(EnumName(reward.RewardType)))
        AddPowerUpCount(count, powerUp->type);
    switch (reward.RewardType) {
        case RewardType::Coin:
            AddCoin(count);
            if (showCoin && _eventManager) _eventManager->BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
            break;
        case RewardType::Rocket: AddBoostCount(count, EBoostType::Rocket); break;
        case RewardType::Bomb: AddBoostCount(count, EBoostType::Bomb); break;
        case RewardType::Cube: AddBoostCount(count, EBoostType::Cube); break;
        case RewardType::Life:
            // A count of 0 or less must not start a period of unlimited lives.
            if (count > 0) Service<IHeartManager>().StartUnlimitedHeart(count);
            break;
        default: break;  // power-ups above; the rest are granted by their own reward controllers
    }
    // AddCoin has already announced its change, but the boost and power-up methods announce no
    // game data, so this call covers them.
    AnnounceGameData();
    _eventManager->BroadcastEvent(ETypeEvent::OnCurrencyChange, reward.Name(), count, source, description);
}

std::map<std::string, int> PlayerProfile::GetPlayerDataDictionary() const {
    using enum PlayerItemType;
    // Locked boosts appear as 0 and locked power-ups as -1. UnlimitedHeart holds the hours left
    // over after whole days: 93600 seconds are 26 hours, and 26 % 24 gives 2.
    const std::pair<PlayerItemType, int> amounts[] = {
        {Coin, CoinCount()},
        {Bomb, GetBoostCount(EBoostType::Bomb)},
        {Cube, GetBoostCount(EBoostType::Cube)},
        {Rocket, GetBoostCount(EBoostType::Rocket)},
        {Oven, GetPowerUpCount(EPowerUpType::Oven)},
        {PizzaCutter, GetPowerUpCount(EPowerUpType::PizzaCutter)},
        {Hammer, GetPowerUpCount(EPowerUpType::Hammer)},
        {Sauce, GetPowerUpCount(EPowerUpType::Sauce)},
        {UnlimitedHeart, UnlimitedHeartCycle() / kSecondsPerHour % kHoursPerDay},
        {Heart, HeartCount()},
    };
    std::map<std::string, int> byName;
    for (const auto& [item, amount] : amounts) byName.emplace(EnumName(item), amount);
    return byName;
}

}  // namespace yumbo
