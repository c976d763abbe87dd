// The player's progress and possessions. The profile owns the live record; everyone else sees it as `IPlayerGameData`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "online/api/PlayerBan.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {

struct PlayerGameDataV2 {
    static constexpr int kBoostKinds = 3;
    static constexpr int kPowerUpKinds = kPowerUpCount;
    static constexpr int kMaxEarnedStars = 39;

    int32_t LevelIndex = 0;   // the next level to play, from 1
    int32_t LeagueLevel = 0;  // 0 within the authored levels
    int32_t CoinCount = 0;
    int32_t EarnedStars = 0;             // toward the star chest
    std::vector<bool> IsPowerUpLock;     // by EPowerUpType
    std::vector<int32_t> PowerUpCounts;  // by EPowerUpType; -1 for one never given
    std::vector<int32_t> BoostCounts;    // by EBoostType
    bool BoostLockState = false;
    bool BoostLock = false;  // only carried along from older saves
    int64_t TeamId = 0;      // not above 0: no team
    int32_t FlagId = 0;
    int64_t PlayerId = 0;  // the account that this data belongs to
    std::optional<yumbo::PlayerBan> PlayerBan;
    bool IsSeasonPassActive = false;
    bool CrowRushResetFlag = false;  // the streak is lost at the next check
    int32_t UnlimitHeartTime = 0;    // seconds that the running period of unlimited lives lasts
    int32_t HeartCount = 0;
    int32_t CrownRushLevel = 0;  // -1: no streak
    int32_t LevelChestHeartCount = 0;
    int32_t StarChestHeartCount = 0;
    int32_t DailyRewardHeartCount = 0;
    // The store's token of the latest purchase whose goods this data holds. Saved in the same write as the goods, it
    // tells after a kill or a failed write whether a payment that has no record yet was granted.
    std::string GrantedPurchase;
    // The GrantedPurchase of the last copy that the server took: the server's copy holds those goods too.
    std::string UploadedPurchase;

    void SetPlayerId(int64_t playerId) { PlayerId = playerId; }
    void UnlockBoosts() { BoostLockState = false; }
    bool IsBanned() const { return PlayerBan && PlayerBan->ban; }
    // False when one of the three arrays is missing.
    bool CheckDataValidation() const {
        return !BoostCounts.empty() && !PowerUpCounts.empty() && !IsPowerUpLock.empty();
    }
};

using IPlayerGameData = const PlayerGameDataV2;

}  // namespace yumbo
