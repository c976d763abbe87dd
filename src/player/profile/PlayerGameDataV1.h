// The game data as older versions saved it, with coins and levels packed into two words. Read once, to migrate it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/api/PackedBits.h"
#include "engine/core/Record.h"
#include "online/api/PlayerBan.h"

namespace yumbo {

struct PlayerGameDataV1 {
    static constexpr uint32_t kCoinBits = 0xFFFFFFF0;    // of _dataHolder
    static constexpr uint32_t kLevelBits = 0x00007FFF;   // of _dataHolder2
    static constexpr uint32_t kLeagueBits = 0x3FFF8000;  // of _dataHolder2

    int64_t _playerId = 0;
    uint32_t _dataHolder = 0;
    int32_t _dataHolder2 = 0;
    std::vector<int32_t> _powerUpCounts;
    std::vector<int32_t> _boostCount;
    int32_t _levelIndex = 0;  // from before the level was packed; 0 once moved
    int32_t _earnedStars = 0;
    std::vector<bool> _lockPowerups;
    bool _boostLock = false;
    std::optional<PlayerBan> playerBanned;
    int64_t _lTeamId = 0;
    int32_t _flagId = 0;

    int LevelIndex() const { return ReadBits(_dataHolder2, kLevelBits); }
    int LeagueLevel() const { return ReadBits(_dataHolder2, kLeagueBits); }
    int CoinCount() const { return ReadBits(_dataHolder, kCoinBits); }
    void SetLevelIndex(int level) { WriteBits(_dataHolder2, kLevelBits, level); }
    void SetLeagueLevel(int level) { WriteBits(_dataHolder2, kLeagueBits, level); }
    void SetCoinCount(uint32_t coins) { WriteBits(_dataHolder, kCoinBits, coins); }
    void SetEarnedStars(int stars);
    void SetPlayerId(int64_t playerId) { _playerId = playerId; }
    void UnlockBoosts() { _boostLock = false; }

    // Fills a record that has no power-ups, and packs an unpacked level; true when either was needed.
    bool CheckDataValidation(int powerupCount, uint32_t cointCount);
    // Back to a new player's values.
    void Clear(int powerupCount, uint32_t cointCount);
    std::string ToString() const;
};
RECORD(PlayerGameDataV1, _playerId, _dataHolder, _dataHolder2, _powerUpCounts, _boostCount, _levelIndex, _earnedStars,
       _lockPowerups, _boostLock, playerBanned, _lTeamId, _flagId)

}  // namespace yumbo
