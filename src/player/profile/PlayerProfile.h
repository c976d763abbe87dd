// The player's state in memory, and the decisions about when it is saved. The application root owns it and awaits
// `Initialization` before anything else; until then the profile is empty. Main thread only.
//
// The operations are described in IPlayerProfile.h, and defined by concern in the PlayerProfile*.cpp files.
#pragma once

#include <algorithm>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "online/api/PlayerCookie.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/PlayerGameDataV2.h"
#include "player/profile/PlayerGameMeta.h"
#include "player/profile/PlayerLiveStorage.h"
#include "player/profile/PlayerTournamentData.h"

namespace yumbo {

class IEventManager;
class PlayerProfileDataService;

// Keeps the game data, level records, lives and cookie as separate members, because each has its
// own save file and its own method to queue it. Changing a member does not write it: the matching
// save has to follow. Many getters just read these members, so they show a change at once, saved
// or not.
class PlayerProfile final : public Object, public IPlayerProfile {
public:
    // That is 14400 seconds, or four hours, which AskLifeTimeLimit hands to callers.
    static constexpr int DONATE_ASK_TIME_LIMIT = 4 * 60 * 60;  // seconds

    PlayerProfile();
    // Defined in the .cpp file, because `_dataService` owns a type that is incomplete here and
    // deleting it needs the full definition.
    ~PlayerProfile() override;

    // Loads the four save files and starts listening to the bus.
    Task<> Initialization();
    // Called once when play begins.
    void NormalizeProfile();
    // Puts a new player at `level`, with the boosts and power-ups that the way there would have given. Saves.
    void SkipToLevel(int level);
    void UnlockAllPowerUps();
    void UpdateCoinLable();

    // Refers to the live record, so a caller that keeps the reference sees later changes,
    // including a complete replacement by ResetData. Copy it to hold on to a state.
    const PlayerGameDataV2& PlayerGameData() const override { return _playerGameDataV2; }
    bool IsGameDataChanged() const override { return _isGameDataChanged; }
    bool SaveGameData() override;
    void MarkPurchaseGranted(const std::string& purchaseToken) override;
    void MarkPurchaseUploaded(const std::string& purchaseToken) override;
    void QueueGameDataSave() override;
    std::map<std::string, int> GetPlayerDataDictionary() const override;
    void ResetData() override;

    int GetCurrentLevel() const override { return _playerGameDataV2.LevelIndex; }
    void SetCurrentLevel(int levelId) override;
    void AddLevelIndex(const LevelMetaData& levelMeta) override;
    int PlayerLeagueLevel() const override { return _playerGameDataV2.LeagueLevel; }
    int PlayerLeagueMulti() const override;
    void SetLeagueIndex(int leagueLevel) override;
    // Gives copies of the used records in slot order, which stay as they are when the list is
    // later cut or extended.
    std::vector<LevelMetaData> PlayerGameMetaData() const override { return _gameMeta.ToArray(); }
    void ClearPlayerGameMeta(int syncToLevel) override;

    // A stored -3 is given out as 0, while the record itself keeps the -3.
    uint32_t CoinCount() const override { return Count(_playerGameDataV2.CoinCount); }
    void AddCoin(uint32_t amount) override;
    // A call through the interface takes the default argument declared there, not this one, so the
    // two have to agree.
    void RemoveCoin(uint32_t amount, bool isBroadcast = true) override;
    int TotalStars() const override { return _playerGameDataV2.EarnedStars; }
    void AddStars(int starCount) override;
    void ClaimReward(const Reward& reward, const std::string& description, const std::string& source,
                     bool showCoin) override;

    bool IsBoostsLock() const override { return _playerGameDataV2.BoostLockState; }
    int GetBoostCount(EBoostType boostType) const override;
    int BoostCount(EBoostType boostType) const override;
    void AddBoostCount(int amount, EBoostType boostType) override;
    void DecreaseBoostCount(EBoostType boostType) override;
    void UnlockAllBoost() override;

    int GetPowerUpCount(EPowerUpType type) const override;
    void AddPowerUpCount(int amount, EPowerUpType type) override;
    void DeacreasePowerUpCount(EPowerUpType type) override;
    bool PowerUpLockState(int index) const override;
    void UnLockPowerUps(int index) override;

    uint32_t HeartCount() const override { return Count(_playerGameDataV2.HeartCount); }
    void AddHeart(int amount) override;
    void RemoveHeart(int amount) override;
    // Given out as stored: unlike the heart counts around it, a negative value is not turned into
    // 0.
    int UnlimitedHeartCycle() const override { return _playerGameDataV2.UnlimitHeartTime; }
    void ResetUnlimitedHeart(int secondCount) override;

    uint32_t LevelChestHeartCount() const override { return Count(_playerGameDataV2.LevelChestHeartCount); }
    uint32_t StarChestHeartCount() const override { return Count(_playerGameDataV2.StarChestHeartCount); }
    uint32_t DailyRewardHeartCount() const override { return Count(_playerGameDataV2.DailyRewardHeartCount); }
    void AddExtraHeart(int amount, ExtraHeartType heartType) override;
    void RemoveExtraHeart(ExtraHeartType heartType) override;
    int AllLiveCounts() const override;

    int AskLifeTimeLimit() const override { return DONATE_ASK_TIME_LIMIT; }
    // A view into the storage, not a copy. Adding lives may move the list and removing one shifts
    // its entries, so do not keep the span across such a call.
    std::span<const ExtraLiveData> LiveItems() const override { return _liveStorage.LivesData(); }
    int LiveCounts() const override { return _liveStorage.LiveCount(); }
    void SetAllExtraLives(std::span<const ExtraLiveData> extraLives) override;
    void AddNewExtraLives(std::span<const ExtraLiveData> extraLives) override;
    void RemoveExtraLive(int index) override;
    int UsedExtraLiveCount() const override { return _liveStorage.UsedCount(); }
    // Copies, in the order the ids were added, so the oldest come first. RemoveUsedData drops from
    // that same end, which lets a count stand for the ids already dealt with.
    std::vector<std::string> UsedLiveIds() const override { return _liveStorage.UsedId(); }
    void RemoveUsedLiveIds(int usedCount) override;
    void ClearLiveStorage() override;

    int64_t PlayerId() const override { return _playerCookie.playerId; }
    bool HasPlayerId() const override { return _playerCookie.IsValid(); }
    bool HasLoginInfo() const override;
    std::string PlayerNikeName() const override { return _playerCookie.avatarName; }
    // The flag belongs to the game data, while the name above comes from the cookie, so the two
    // lie in different save files.
    int FlagId() const override { return _playerGameDataV2.FlagId; }
    std::string Email() const override { return _playerCookie.playerUserName; }
    std::string Password() const override { return _playerCookie.playerPassword; }
    std::string SessionToken() const override { return _playerCookie.sessionToken; }
    void SetNikeName(const std::string& playerName, int flag) override;
    void SetPlayerAuthentication(int64_t id, const std::string& sessionKey) override;
    void CleanPlayerCookie() override;
    // Email() returns a copy, so the argument stays intact while the cookie it came from is being
    // changed.
    void ForgetCredential() override { SetUserAuthentication(Email(), ""); }

    void SetRemoteGameData(const PlayerServerData& remoteGameData) override;
    // Hands out the record for writing. Changes made through the reference are neither saved nor
    // announced by themselves, so the caller has to see to both.
    PlayerGameDataV2& NormalizedGameData() override;
    void RefreshGamePlayerId(int64_t playerId, bool isUpdateGameData) override;
    bool IsBan() const override { return _playerGameDataV2.IsBanned(); }
    bool ShowBanDialog() const override { return _showBanDialog; }
    void SetShowBanDialog(bool show) override { _showBanDialog = show; }

    int64_t TeamId() const override { return _playerGameDataV2.TeamId; }
    // Zero and negative ids alike mean that the player has no team.
    bool IsTeamMember() const override { return TeamId() > 0; }
    void SetTeamId(int64_t teamId) override;
    void ClearTeamData() override;

    int CrownRushLevel() const override;
    bool IsResetCrownRush() const override { return _playerGameDataV2.CrowRushResetFlag; }
    void SetCrownRushState(bool state) override;
    void SetCrownRushResetFlag() override;
    void AddCrownRushLevel() override;
    void ResetCrownRushLevel(bool isDisable) override;
    int StarTournamentRate() const override { return _tournamentData.StarTournamentRate(); }
    void SetStarTournamentRate(int rate) override { _tournamentData.SetStarTorunamentRate(rate); }
    bool IsSeasonPassActive() const override { return _playerGameDataV2.IsSeasonPassActive; }
    void SetSeasonPassActive() override;

    bool RateUs() const override;
    void SetRateUs(bool hasRated) override;
    int PlayerTestIndex() const override;
    std::string PlayerTestTag() const override;
    void SetABTestTag(int64_t configsIndex) override;
    std::string ReferralCode() const override;
    void SetReferralCode(const std::string& referralCode) override;
    bool IsUseReferralCode() const override;
    void SetReferralCodeState(bool state) override;
    std::string ZoneId() const override;
    void SetZoneId(const std::string& zoneId) override;
    void ClearZoneId() override;

private:
    static constexpr int kNoCrownRush = -1;

    // A save may hold a negative count, which is none.
    static uint32_t Count(int32_t stored) { return static_cast<uint32_t>(std::max(stored, 0)); }

    // The last authored level. Without a level manager, as in tools and small tests, there is no last one.
    static int MaxGameLevel();

    // Uses `_eventManager` without a check, so call it only when that is set. A second call would
    // subscribe the handlers again.
    void ListenToEvents();
    void OnApplicationQuit();
    void OnApplicationPause(bool pause);
    // Serves both the OnPlayerSignin event and ForgetCredential.
    void SetUserAuthentication(const std::string& email, const std::string& password);
    void PlayerLogin(const PlayerServerData& serverData, const PlayerCookie& cookie, int isABTestUser);

    // These leave the write to a worker.
    void SaveMetaGameData();
    void SavePlayerCookie();
    void SaveLiveStorage();
    Task<> SaveWonLevel();

    // Does nothing without an event manager, as is the case before Initialization.
    void AnnounceGameData();
    void AnnounceHearts();
    // Null for a team mate's life, which is an entry of the lives storage rather than a count.
    int32_t* ExtraHeartCount(ExtraHeartType heartType);

    // Null until Initialization creates it. ResetData and the save methods use it without a check,
    // so they must not be called earlier.
    std::unique_ptr<PlayerProfileDataService> _dataService;
    // Loading and ResetData assign the whole record at once, so a value that must outlive a reset
    // cannot be kept in it.
    PlayerGameDataV2 _playerGameDataV2;
    // Saved apart from the game data, which is why ResetData has to clear and queue it separately.
    PlayerGameMeta _gameMeta;
    PlayerLiveStorage _liveStorage;
    // Holds the player's id, name and sign-in data. A quit or a pause queues it together with the
    // game data.
    PlayerCookie _playerCookie;
    // Not among the records that Initialization loads, so it begins with its own defaults.
    // ResetData sets the place back to kNoPlace.
    PlayerTournamentData _tournamentData;
    // Resolved by Initialization and possibly still null afterwards, so check it before use.
    Ref<IEventManager> _eventManager;
    // Initialization sets this as its last step, whether or not loading changed a value.
    bool _isGameDataChanged = false;
    bool _crownState = false;  // the crown-rush event is running
    // Kept in memory and not in a save record of its own, so it starts as false with each new
    // profile object.
    bool _showBanDialog = false;
};

}  // namespace yumbo
