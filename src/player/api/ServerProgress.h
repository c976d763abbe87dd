// The device's progress as the server records it, so that the sync and a log-in after a refused credential send the
// same fields. Levels, league, coins, stars and the counts of boosts and power-ups; the locks, the team, the flag and
// the ban are the caller's to decide.
#pragma once

#include "online/api/PlayerServerData.h"
#include "player/api/PlayerGameDataV2.h"

namespace yumbo {

inline void WriteProgress(const PlayerGameDataV2& device, PlayerServerData& record) {
    record.levelIndex = device.LevelIndex;
    record.leagueLevel = device.LeagueLevel;
    record.coinCount = device.CoinCount;
    record.earnStarts = device.EarnedStars;
    record.boostCounts = device.BoostCounts;
    record.powerUpCounts = device.PowerUpCounts;
}

}  // namespace yumbo
