// The game data as its save file holds it, and the conversions between the stored forms and the one in memory.
#pragma once

#include <string>

#include "engine/core/Record.h"
#include "player/api/PlayerGameDataV2.h"

namespace yumbo {

struct PlayerGameDataV1;
struct PlayerPlusData;

struct PlayerSaveGameDataV2 : PlayerGameDataV2 {
    static PlayerSaveGameDataV2 From(const PlayerGameDataV2& data) { return {data}; }
    // The lives and crown-rush values stay 0: older versions kept them in another file.
    static PlayerSaveGameDataV2 From(const PlayerGameDataV1& legacy);

    void TakeLivesFrom(const PlayerPlusData& legacy);

    // The JSON of the file. The ban record also carries its derived values, which nothing reads back.
    std::string ToFileText() const;
};
RECORD(PlayerSaveGameDataV2, LevelIndex, LeagueLevel, CoinCount, EarnedStars, IsPowerUpLock, PowerUpCounts, BoostCounts,
       BoostLockState, BoostLock, TeamId, FlagId, PlayerId, PlayerBan, IsSeasonPassActive, CrowRushResetFlag,
       UnlimitHeartTime, HeartCount, CrownRushLevel, LevelChestHeartCount, StarChestHeartCount, DailyRewardHeartCount,
       GrantedPurchase, UploadedPurchase)

}  // namespace yumbo
