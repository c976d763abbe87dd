// Keeps the device and the server in step. A late-frame tick authenticates the player, with growing pauses while that
// fails, and uploads the game data when it has changed. When the server's copy wins, or the account changes, the whole
// game is rebuilt behind an overlay. The application root owns it.
//
// FRefreshProgress.cpp has the tick, uploads and leagues; the files named Authentication and Rebuild have the rest.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/HttpStatusCode.h"
#include "online/api/PlayerServerData.h"
#include "player/api/IRefreshProgress.h"

namespace yumbo {

class IOnlineService;
class IPlayerProfile;
class IVantoGameManager;

class FRefreshProgress final : public Object, public IRefreshProgress {
public:
    static constexpr float MAX_INTERVAL = 64;  // seconds between two attempts to authenticate

    FRefreshProgress();

    // Starts the tick. The profile must be loaded and the online hub ready.
    void Initialization(IVantoGameManager& gameManager);

    bool IsAuthenticating() const override { return _isTryingToAuthenticate; }
    bool HasAuthenticationFailed() const override { return _hasAuthenticationFailed; }
    void ForceRefreshProgress() override;
    Task<bool> IsNotRefreshInProgress() override;
    Task<> WaitForLeagueUpdate() override;
    void SynceCompletedLeague(const LevelMetaData& levelMeta) override;
    Task<HttpStatusCode> WaitForSyncingGameData() override;

    bool CanAuthenticateing() const;

    // The server's copy that the next `Refresh` applies.
    void SetPending(PlayerServerData serverData) { _pendingGameData = std::move(serverData); }
    void ClearPending() { _pendingGameData.reset(); }
    Task<> Refresh();
    // Back to a new player. A logout keeps the test group.
    Task<> ResetEntireGame(bool isLogout);

    Task<> ShowForceUpdateScreen();

private:
    void StartTicking();
    void ConnetionUpdate();
    void GameDataChange() { _isGameDataSynced = false; }
    void ApplicationPause(bool paused);
    void WinGamePlay(int level, uint32_t score);

    bool IsUploadDue() const;
    void SyncPlayerGameData();
    Task<> OnSyncSuccess(PlayerServerData serverData);
    void OnSynceFailed(HttpStatusCode status);
    void UpdateLeagueSuccess(int leagueIndex);
    void LeagueSynceFialed(HttpStatusCode status);

    void TryToAuthenticatePlayer();
    Task<> OnAuthenticationSuccess(AuthenticationResult result);
    Task<> AuthenticationDone(PlayerServerData serverData, int groupId, std::string zoneId, std::string name);
    Task<> MergeWithServer(PlayerServerData serverData, std::string name);
    Task<> OnAuthenticationFailed(HttpStatusCode status);
    void AskForPassword();
    void CheckReferral();
    void TryGetReferalCodeAgian(HttpStatusCode status);

    Task<> PlayerLogin(PlayerServerData serverData);
    Task<> PlayerLogout();
    // Covers the game and stops its timers; gives the task that stops the online services.
    Task<> BeginRebuild();
    // Lets everyone take up the profile's new data, then uncovers the game.
    Task<> FinishRebuild(Task<> servicesReset);

    Ref<IVantoGameManager> _gameManager;
    Ref<IOnlineService> _onlineService;
    Ref<IPlayerProfile> _playerProfile;

    bool _isTryingToAuthenticate = false;  // until the answer has been dealt with
    bool _hasAuthenticationFailed = false;
    bool _isApplyingServerCopy = false;
    float _elapsedTime = 0;  // seconds counted toward the next attempt
    float _interval = 2.5f;
    bool _wasLastCopyInvalid = false;   // only the first of a run of unusable answers is asked again at once
    bool _hasAskedForPassword = false;  // in this run, since the credential was refused

    bool _isSyncingGameData = false;
    bool _isGameDataSynced = false;
    std::optional<HttpStatusCode> _syncFailure;  // since someone last began to wait for an upload
    bool _isSyncingLeague = false;
    int _syncedLevelId = 0;  // the current level when the running upload began
    DateTime _nextSyncTime;  // no upload starts before it
    std::optional<PlayerServerData> _pendingGameData;
};

}  // namespace yumbo
