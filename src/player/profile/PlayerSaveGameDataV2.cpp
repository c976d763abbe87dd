/*
 * Converts older player records into the current save record and prints that record as the JSON
 * text of its file. From builds a fresh record from the older game data, and TakeLivesFrom then
 * fills the lives and crown-rush fields of that same record, so it has to run second. ToFileText
 * changes nothing in the record.
 */
#include "player/profile/PlayerSaveGameDataV2.h"

#include <nlohmann/json.hpp>

#include "player/profile/PlayerGameDataV1.h"
#include "player/profile/PlayerPlusData.h"

namespace yumbo {

// A level accessor that gives 0 hands over to the raw field: with 0 and a raw 12 the result is 12.
// Fields not listed keep their defaults.
PlayerSaveGameDataV2 PlayerSaveGameDataV2::From(const PlayerGameDataV1& legacy) {
    return {{
        // The oldest saves hold the level unpacked.
        .LevelIndex = legacy.LevelIndex() > 0 ? legacy.LevelIndex() : legacy._levelIndex,
        .LeagueLevel = legacy.LeagueLevel(),
        .CoinCount = legacy.CoinCount(),
        .EarnedStars = legacy._earnedStars,
        .IsPowerUpLock = legacy._lockPowerups,
        .PowerUpCounts = legacy._powerUpCounts,
        .BoostCounts = legacy._boostCount,
        .BoostLockState = legacy._boostLock,
        .BoostLock = legacy._boostLock,
        .TeamId = legacy._lTeamId,
        .FlagId = legacy._flagId,
        .PlayerId = legacy._playerId,
        .PlayerBan = legacy.playerBanned,
    }};
}

void PlayerSaveGameDataV2::TakeLivesFrom(const PlayerPlusData& legacy) {
    CrowRushResetFlag = legacy._crownRushStartedInGamePlay;
    CrownRushLevel = legacy._crowRushLevel;
    UnlimitHeartTime = legacy.UnlimitHeartTime();
    HeartCount = legacy.HeartCount();
    LevelChestHeartCount = static_cast<int32_t>(legacy._levelChestHeartCount);
    StarChestHeartCount = static_cast<int32_t>(legacy._starChestHeartCount);
    DailyRewardHeartCount = static_cast<int32_t>(legacy._dailyRewardHeartCount);
}

std::string PlayerSaveGameDataV2::ToFileText() const {
    Json document;
    WriteJson(document, *this);
    // Follows WriteJson because update merges these keys into what is already stored under
    // PlayerBan. Without a ban there is no record to take them from.
    if (PlayerBan) {
        document["PlayerBan"].update({
            {"Ban", PlayerBan->ban},
            {"BanReason", PlayerBan->banReason},
            {"BanType", PlayerBan->banType},
            {"BanDate", PlayerBan->BanDate().ToIso()},
            {"UnBanDate", PlayerBan->UnBanDate().ToIso()},
            {"PermanentBan", PlayerBan->PermanentBan()},
            {"BanDuration", PlayerBan->BanDuration().ticks},
        });
    }
    return json::Print(document);
}

}  // namespace yumbo
