// The one door to the player's state: level, coins, lives, boosts, power-ups, team and account.
//
// Changes stay in memory until `SaveGameData`, a pause or the end of the run, except where a comment says "saves".
// The currency operations raise their own change events but not `OnCurrencyChange`, which is the caller's to report.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "player/api/ExtraLiveData.h"
#include "player/api/LevelMetaData.h"

namespace yumbo {

enum class EBoostType;
enum class EPowerUpType;
struct PlayerGameDataV2;
struct PlayerServerData;
struct Reward;

class IPlayerProfile {
public:
    virtual ~IPlayerProfile() = default;

    // The game data as a whole
    virtual const PlayerGameDataV2& PlayerGameData() const = 0;
    virtual bool IsGameDataChanged() const = 0;
    // Writes the game data and tells whether it is on the disk. The frame waits for the disk: this is for a caller
    // that needs the answer at once.
    virtual bool SaveGameData() = 0;
    // Leaves the same write to a worker, after every queued write before it, so that no frame waits. A failure is
    // logged.
    virtual void QueueGameDataSave() = 0;
    // Item name to amount, for analytics. Locked boosts read 0 and locked power-ups -1.
    virtual std::map<std::string, int> GetPlayerDataDictionary() const = 0;
    // Names the purchase whose goods are about to be added, so that the next save holds both or neither.
    virtual void MarkPurchaseGranted(const std::string& purchaseToken) = 0;
    // Names the purchase whose goods the server took with a copy of the game data. Saves.
    virtual void MarkPurchaseUploaded(const std::string& purchaseToken) = 0;
    // Back to a new player's data, without account or level records. Saves.
    virtual void ResetData() = 0;

    // Levels
    // The next level to play, from 1.
    virtual int GetCurrentLevel() const = 0;
    virtual void SetCurrentLevel(int levelId) = 0;
    // Records a won level and moves on to the next. Saves the record; the caller saves the game data.
    virtual void AddLevelIndex(const LevelMetaData& levelMeta) = 0;
    virtual int PlayerLeagueLevel() const = 0;
    // How many times the player has been through all league levels.
    virtual int PlayerLeagueMulti() const = 0;
    virtual void SetLeagueIndex(int leagueLevel) = 0;
    // The won levels that the server has not yet seen.
    virtual std::vector<LevelMetaData> PlayerGameMetaData() const = 0;
    // Drops the records below that level. Saves.
    virtual void ClearPlayerGameMeta(int syncToLevel) = 0;

    // Coins, stars and rewards
    virtual uint32_t CoinCount() const = 0;
    virtual void AddCoin(uint32_t amount) = 0;
    // Stops at 0. `isBroadcast` adds `OnGameDataChange`, which gets the change uploaded.
    virtual void RemoveCoin(uint32_t amount, bool isBroadcast = true) = 0;
    virtual int TotalStars() const = 0;
    virtual void AddStars(int starCount) = 0;
    // Grants coins, a boost, a power-up or unlimited lives, and reports any kind through `OnCurrencyChange`.
    virtual void ClaimReward(const Reward& reward, const std::string& description, const std::string& source,
                             bool showCoin) = 0;

    // Boosts
    virtual bool IsBoostsLock() const = 0;
    // 0 while boosts are locked; `BoostCount` ignores the lock.
    virtual int GetBoostCount(EBoostType boostType) const = 0;
    virtual int BoostCount(EBoostType boostType) const = 0;
    virtual void AddBoostCount(int amount, EBoostType boostType) = 0;
    virtual void DecreaseBoostCount(EBoostType boostType) = 0;
    // Also gives three of each.
    virtual void UnlockAllBoost() = 0;

    // Power-ups
    // -1 while locked.
    virtual int GetPowerUpCount(EPowerUpType type) const = 0;
    virtual void AddPowerUpCount(int amount, EPowerUpType type) = 0;
    virtual void DeacreasePowerUpCount(EPowerUpType type) = 0;
    virtual bool PowerUpLockState(int index) const = 0;
    virtual void UnLockPowerUps(int index) = 0;

    // Lives
    virtual uint32_t HeartCount() const = 0;
    virtual void AddHeart(int amount) = 0;
    // Does nothing during unlimited lives.
    virtual void RemoveHeart(int amount) = 0;
    // Seconds that the running period of unlimited lives lasts; 0 when there is none.
    virtual int UnlimitedHeartCycle() const = 0;
    // Whether a level lost or given up now costs a life. Whatever warns of that cost, reports it or shows the lives
    // asks this, as RemoveHeart does.
    bool SpendsLives() const { return UnlimitedHeartCycle() == 0; }
    // Sets that length and fills the lives. Saves.
    virtual void ResetUnlimitedHeart(int secondCount) = 0;

    // Extra lives from chests and the daily reward
    virtual uint32_t LevelChestHeartCount() const = 0;
    virtual uint32_t StarChestHeartCount() const = 0;
    virtual uint32_t DailyRewardHeartCount() const = 0;
    virtual void AddExtraHeart(int amount, ExtraHeartType heartType) = 0;
    virtual void RemoveExtraHeart(ExtraHeartType heartType) = 0;
    // Those three and the team mates' gifts together.
    virtual int AllLiveCounts() const = 0;

    // Extra lives given by team mates. Every change saves.
    // Seconds between two requests for lives.
    virtual int AskLifeTimeLimit() const = 0;
    // Valid until the next change.
    virtual std::span<const ExtraLiveData> LiveItems() const = 0;
    virtual int LiveCounts() const = 0;
    virtual void SetAllExtraLives(std::span<const ExtraLiveData> extraLives) = 0;
    virtual void AddNewExtraLives(std::span<const ExtraLiveData> extraLives) = 0;
    // Uses a gift up; its id waits among the used ones until the server has been told.
    virtual void RemoveExtraLive(int index) = 0;
    virtual int UsedExtraLiveCount() const = 0;
    virtual std::vector<std::string> UsedLiveIds() const = 0;
    virtual void RemoveUsedLiveIds(int usedCount) = 0;
    virtual void ClearLiveStorage() = 0;

    // Account. Every change saves the cookie.
    virtual int64_t PlayerId() const = 0;
    virtual bool HasPlayerId() const = 0;
    virtual bool HasLoginInfo() const = 0;
    virtual std::string PlayerNikeName() const = 0;
    virtual int FlagId() const = 0;
    virtual std::string Email() const = 0;
    // The server's hashed answer to a sign-in, never what the player typed.
    virtual std::string Password() const = 0;
    virtual std::string SessionToken() const = 0;
    virtual void SetNikeName(const std::string& playerName, int flag) = 0;
    virtual void SetPlayerAuthentication(int64_t id, const std::string& sessionKey) = 0;
    virtual void CleanPlayerCookie() = 0;
    // After the server has refused the credential: the address stays, so that only the password need be given again.
    virtual void ForgetCredential() = 0;

    // The server's copy
    virtual void SetRemoteGameData(const PlayerServerData& remoteGameData) = 0;
    // Applies the unlocks that the current level implies, as the server expects, and gives the live record.
    virtual PlayerGameDataV2& NormalizedGameData() = 0;
    virtual void RefreshGamePlayerId(int64_t playerId, bool isUpdateGameData) = 0;
    virtual bool IsBan() const = 0;
    virtual bool ShowBanDialog() const = 0;
    virtual void SetShowBanDialog(bool show) = 0;

    // Team
    virtual int64_t TeamId() const = 0;
    virtual bool IsTeamMember() const = 0;
    virtual void SetTeamId(int64_t teamId) = 0;
    virtual void ClearTeamData() = 0;

    // Live events
    // -1 without a streak, and while the event is off.
    virtual int CrownRushLevel() const = 0;
    virtual bool IsResetCrownRush() const = 0;
    virtual void SetCrownRushState(bool state) = 0;
    virtual void SetCrownRushResetFlag() = 0;
    virtual void AddCrownRushLevel() = 0;
    virtual void ResetCrownRushLevel(bool isDisable) = 0;
    // The player's place; below 1 for none.
    virtual int StarTournamentRate() const = 0;
    virtual void SetStarTournamentRate(int rate) = 0;
    virtual bool IsSeasonPassActive() const = 0;
    // Saves.
    virtual void SetSeasonPassActive() = 0;

    // Kept in the preferences
    virtual bool RateUs() const = 0;
    virtual void SetRateUs(bool hasRated) = 0;
    // Below 0 for no test group.
    virtual int PlayerTestIndex() const = 0;
    virtual std::string PlayerTestTag() const = 0;
    virtual void SetABTestTag(int64_t configsIndex) = 0;
    virtual std::string ReferralCode() const = 0;
    virtual void SetReferralCode(const std::string& referralCode) = 0;
    virtual bool IsUseReferralCode() const = 0;
    virtual void SetReferralCodeState(bool state) = 0;
    virtual std::string ZoneId() const = 0;
    // The first zone stays until it is cleared.
    virtual void SetZoneId(const std::string& zoneId) = 0;
    virtual void ClearZoneId() = 0;
};

}  // namespace yumbo
