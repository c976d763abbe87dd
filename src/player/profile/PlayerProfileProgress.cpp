// Levels, leagues, the live events' values, and the server's copy.
#include <algorithm>
#include <limits>
#include <tuple>

#include "board/api/ILevelManager.h"
#include "engine/core/Saturating.h"
#include "framework/locator/CServiceLocator.h"
#include "online/api/PlayerServerData.h"
#include "player/api/Unlocks.h"
#include "player/profile/PlayerProfile.h"
#include "player/profile/PlayerProfileDataService.h"
#include "presentation/api/PowerUpKind.h"

namespace yumbo {

// Without a level manager the limit is the largest int, so no level counts as lying past the last
// one and nobody is moved into the league by mistake.
int PlayerProfile::MaxGameLevel() {
    const auto levelManager = CServiceLocator::Resolve<ILevelManager>();
    return levelManager ? levelManager->MaxGameLevel() : std::numeric_limits<int>::max();
}

void PlayerProfile::NormalizeProfile() {
    // League level 0 belongs to players who still have ordinary levels to play; the league begins
    // at 1, past the last level.
    if (GetCurrentLevel() <= MaxGameLevel()) SetLeagueIndex(0);
    // The lock test matters because UnlockAllBoost adds its gift on every call. Without it, a
    // player staying on this level would be given boosts at each normalization.
    if (GetCurrentLevel() == BOOST_UNLOCK_LEVEL && IsBoostsLock()) {
        UnlockAllBoost();
        AnnounceGameData();
        _isGameDataChanged = true;
    }
    UpdateCoinLable();
}

// A jump can pass several unlock levels at once, so each lock is examined here. Jumping back to a
// lower level locks nothing again.
void PlayerProfile::SkipToLevel(int level) {
    SetCurrentLevel(level);
    SetLeagueIndex(level > MaxGameLevel() ? 1 : 0);
    if (level >= BOOST_UNLOCK_LEVEL && IsBoostsLock()) UnlockAllBoost();
    for (const PowerUpKind& kind : PowerUpKinds()) {
        const int index = static_cast<int>(kind.type);
        // A power-up that is already open is skipped, which keeps its gift from being given twice.
        if (level < kind.unlockLevel || !PowerUpLockState(index)) continue;
        UnLockPowerUps(index);
        AddPowerUpCount(kPowerUpsGivenAtUnlock, kind.type);
    }
    QueueGameDataSave();
}

void PlayerProfile::SetCurrentLevel(int levelId) {
    _playerGameDataV2.LevelIndex = levelId;
    _isGameDataChanged = true;
}

void PlayerProfile::SetLeagueIndex(int leagueLevel) {
    _playerGameDataV2.LeagueLevel = leagueLevel;
    _isGameDataChanged = true;
}

// Counts the full league rounds behind the player. With a last level of 100 and a league start of
// 80 a round is 20 long: league levels 1 to 20 give 0, and 21 gives (21 - 1) / 20 = 1. A missing
// level manager or a span of 0 gives 0 and avoids a division by zero.
int PlayerProfile::PlayerLeagueMulti() const {
    const auto levelManager = CServiceLocator::Resolve<ILevelManager>();
    const int leagueSpan = levelManager ? levelManager->MaxGameLevel() - levelManager->LeagueStartIndex() : 0;
    return leagueSpan == 0 ? 0 : SaturatingSubtract(PlayerLeagueLevel(), 1) / leagueSpan;
}

void PlayerProfile::AddLevelIndex(const LevelMetaData& levelMeta) {
    _gameMeta.AddLevelMeta(levelMeta);
    // Winning the last level opens the league: with a maximum of 100, winning 100 sets league
    // level 1 and current level 101. Later wins have higher ids and do not set it back to 1.
    if (levelMeta.LevelId() == MaxGameLevel()) SetLeagueIndex(1);
    SetCurrentLevel(SaturatingAdd(levelMeta.LevelId(), 1));
    if (GetCurrentLevel() >= BOOST_UNLOCK_LEVEL && IsBoostsLock()) {
        UnlockAllBoost();
        QueueGameDataSave();
    }
    SaveWonLevel();
}

// The announcement waits for the level's record to be written, but goes out even if that save
// reports failure. Since the method pauses in between, it announces the profile as it stands then.
Task<> PlayerProfile::SaveWonLevel() {
    co_await _dataService->SaveGameMetaAsync(_gameMeta);
    AnnounceGameData();
}

void PlayerProfile::ClearPlayerGameMeta(int syncToLevel) {
    if (_gameMeta.MetaCount() == 0) return;
    _gameMeta.Reset(syncToLevel);
    SaveMetaGameData();
}

// Only the fields assigned below come from the server; lives, chest hearts and Crown Rush values
// keep what this device holds.
void PlayerProfile::SetRemoteGameData(const PlayerServerData& remoteGameData) {
    PlayerGameDataV2& data = _playerGameDataV2;
    // The tuple holds copies, not references. With references, goodsBefore would change along with
    // data and the comparison further down would never find a difference.
    const auto goodsHeld = [&data] { return std::tuple(data.CoinCount, data.PowerUpCounts, data.BoostCounts); };
    const auto goodsBefore = goodsHeld();
    data.PlayerId = remoteGameData.playerId;
    data.CoinCount = remoteGameData.coinCount;
    data.LevelIndex = remoteGameData.levelIndex;
    data.LeagueLevel = remoteGameData.leagueLevel;
    // Keeps level and league in step: past the last level the league level must be at least 1,
    // even if the server's copy says 0.
    if (data.LevelIndex > MaxGameLevel()) data.LeagueLevel = std::max(data.LeagueLevel, 1);
    data.EarnedStars = remoteGameData.earnStarts;
    data.BoostLockState = remoteGameData.isBoostLock;
    data.BoostCounts = remoteGameData.boostCounts;
    data.IsPowerUpLock = remoteGameData.isPowerUpLock;
    data.PowerUpCounts = remoteGameData.powerUpCounts;
    data.TeamId = remoteGameData.teamId;
    data.FlagId = remoteGameData.flagId;
    data.PlayerBan = remoteGameData.playerBan;
    data.IsSeasonPassActive = remoteGameData.isSeasonPassActive;
    // Must come before the goods are compared, or arrays that are merely shorter in the server's
    // copy would count as changed goods.
    _dataService->PadArrays(data);
    // A copy that the server made before it took the goods of the payment named as granted cannot hold them. Once it
    // replaces the goods with others, the profile holds them no longer, and the store, which offers a payment again
    // until its record is written, has it granted anew.
    if (goodsHeld() != goodsBefore && data.GrantedPurchase != data.UploadedPurchase) data.GrantedPurchase.clear();
    _isGameDataChanged = true;
}

// Repairs the profile's own data in place and returns a reference to it, so whatever the caller
// changes through it is changed in the profile.
PlayerGameDataV2& PlayerProfile::NormalizedGameData() {
    PlayerGameDataV2& data = _playerGameDataV2;
    if (data.LevelIndex >= BOOST_UNLOCK_LEVEL) data.UnlockBoosts();
    if (data.LevelIndex == BOOST_UNLOCK_LEVEL) {
        // Raises each count to the gift instead of adding it, so repeated calls give nothing more
        // and a larger count stays as it is.
        for (int32_t& count : data.BoostCounts) count = std::max(count, kBoostsGivenAtUnlock);
    }
    std::ranges::replace(data.PowerUpCounts, -1, 0);
    for (const PowerUpKind& kind : PowerUpKinds()) {
        // Opens the lock only. Unlike SkipToLevel it gives no power-ups, so a kind opened here may
        // have a count of 0.
        if (data.LevelIndex >= kind.unlockLevel) UnLockPowerUps(static_cast<int>(kind.type));
    }
    return data;
}

void PlayerProfile::RefreshGamePlayerId(int64_t playerId, bool isUpdateGameData) {
    _playerGameDataV2.SetPlayerId(playerId);
    // Passing false leaves an earlier mark in place, so changes still waiting to be saved are not
    // forgotten.
    _isGameDataChanged |= isUpdateGameData;
}

// The stored level outlives a switched-off Crown Rush; it is only hidden until the state is on
// again.
int PlayerProfile::CrownRushLevel() const { return _crownState ? _playerGameDataV2.CrownRushLevel : kNoCrownRush; }

void PlayerProfile::SetCrownRushState(bool state) {
    _crownState = state;
    // Lifts a stored level below the starting value up to it, and keeps progress already made.
    if (state) _playerGameDataV2.CrownRushLevel = std::max(_playerGameDataV2.CrownRushLevel, kNoCrownRush);
}

// The flag stays set until AddCrownRushLevel or ResetCrownRushLevel clears it.
void PlayerProfile::SetCrownRushResetFlag() {
    _playerGameDataV2.CrowRushResetFlag = true;
    _isGameDataChanged = true;
}

void PlayerProfile::AddCrownRushLevel() {
    if (!_crownState) return;
    _playerGameDataV2.CrownRushLevel = SaturatingAdd(_playerGameDataV2.CrownRushLevel, 1);
    _playerGameDataV2.CrowRushResetFlag = false;
    _isGameDataChanged = true;
}

// With isDisable false the level starts again while Crown Rush goes on; with true it is switched
// off too, and AddCrownRushLevel then does nothing until SetCrownRushState turns it on.
void PlayerProfile::ResetCrownRushLevel(bool isDisable) {
    _playerGameDataV2.CrownRushLevel = kNoCrownRush;
    _playerGameDataV2.CrowRushResetFlag = false;
    if (isDisable) _crownState = false;
    _isGameDataChanged = true;
}

void PlayerProfile::SetSeasonPassActive() {
    _playerGameDataV2.IsSeasonPassActive = true;
    QueueGameDataSave();
}

}  // namespace yumbo
