/*
 * Makes an old save record usable: a blank one gets starting values, and a level in the plain
 * field moves into the packed word.
 */
#include "player/profile/PlayerGameDataV1.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "player/api/PlayerGameDataV2.h"

namespace yumbo {
namespace {

void SetStartingValues(PlayerGameDataV1& data, int powerUps, uint32_t coins) {
    data._powerUpCounts.assign(powerUps, 0);
    data._lockPowerups.assign(powerUps, true);
    data._boostCount.assign(PlayerGameDataV2::kBoostKinds, 0);
    data._boostLock = true;
    data._lTeamId = -1;
    data.SetLevelIndex(1);
    data.SetCoinCount(coins);
}

}  // namespace

// Limits the count from above; a negative one is stored as given.
void PlayerGameDataV1::SetEarnedStars(int stars) { _earnedStars = std::min(stars, PlayerGameDataV2::kMaxEarnedStars); }

bool PlayerGameDataV1::CheckDataValidation(int powerupCount, uint32_t cointCount) {
    // An empty power-up list marks a record that was never filled.
    const bool isFresh = _powerUpCounts.empty();
    if (isFresh) {
        SetStartingValues(*this, powerupCount, cointCount);
        _flagId = -1;
    }
    // With a plain level of 40 and a packed one of 0, the packed level becomes 40 and the plain
    // one 0, so a later call does not move it again.
    if (_levelIndex <= 0 || LevelIndex() != 0) return isFresh;
    SetLevelIndex(_levelIndex);
    _levelIndex = 0;
    return true;
}

void PlayerGameDataV1::Clear(int powerupCount, uint32_t cointCount) {
    SetStartingValues(*this, powerupCount, cointCount);
    SetLeagueLevel(0);
    _earnedStars = 0;
    _playerId = 0;
}

std::string PlayerGameDataV1::ToString() const {
    return fmt::format("Level Index = {0}, Coin Count = {1}, Powerups count = {2}", LevelIndex(), CoinCount(),
                       _powerUpCounts);
}

}  // namespace yumbo
