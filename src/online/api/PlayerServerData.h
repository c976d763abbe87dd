// The player's progress as the server keeps it, and the answer to an authentication, which carries it.
// Here and in the other server records, field names are the wire's own, spelling included.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "online/api/PlayerBan.h"
#include "online/api/PlayerCookie.h"
#include "player/api/LevelMetaData.h"

namespace yumbo {

struct PlayerServerData {
    std::int64_t playerId = 0;
    std::vector<bool> isPowerUpLock;  // By EPowerUpType.
    int coinCount = 0;
    std::vector<int> powerUpCounts;  // By EPowerUpType.
    std::vector<int> boostCounts;    // By EBoostType.
    int levelIndex = 0;
    int leagueLevel = 0;  // 0 or less: none.
    int earnStarts = 0;   // Stars earned.
    bool isBoostLock = false;
    std::int64_t teamId = 0;  // 0 or less: none.
    int flagId = 0;
    std::optional<PlayerBan> playerBan = PlayerBan{};  // A missing one reads, and is written, as "not banned".
    bool isSeasonPassActive = false;
    std::vector<LevelMetaData> levelsMeta;

    bool IsValid() const { return playerId > 0; }
};
RECORD(PlayerServerData, playerId, isPowerUpLock, coinCount, powerUpCounts, boostCounts, levelIndex, leagueLevel,
       earnStarts, isBoostLock, teamId, flagId, playerBan, isSeasonPassActive, levelsMeta)

struct AuthenticationResult {
    PlayerCookie playerCookie;
    PlayerServerData playerServerData;
    int groupId = 0;  // The A/B test group.
    std::string zoneId;

    bool IsValid() const { return playerCookie.IsValid(); }
};
RECORD(AuthenticationResult, playerCookie, playerServerData, groupId, zoneId)

}  // namespace yumbo
