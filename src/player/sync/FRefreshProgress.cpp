// The tick, uploads and league results.
#include "player/sync/FRefreshProgress.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "market/api/IChestManager.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/PlayerGameDataV2.h"
#include "services/api/IReferralManager.h"

namespace yumbo {
namespace {

constexpr double kSecondsAfterUpload = 35;
constexpr double kSecondsAfterFailedUpload = 210;

}  // namespace

FRefreshProgress::FRefreshProgress() { CServiceLocator::Register<IRefreshProgress>(this); }

// The services are fetched before the listeners and the tick are registered, because `IsUploadDue`
// uses `_onlineService` without a check on its first run.
void FRefreshProgress::Initialization(IVantoGameManager& gameManager) {
    _gameManager = gameManager;
    _onlineService = Service<IOnlineService>();
    _playerProfile = Service<IPlayerProfile>();

    Events().ListenToEvent(ETypeEvent::OnGameDataChange, Bind(this, &FRefreshProgress::GameDataChange));
    Events().ListenToEvent(ETypeEvent::OnApplicationPause, Bind(this, &FRefreshProgress::ApplicationPause));
    Events().ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, &FRefreshProgress::WinGamePlay));
    Events().ListenToEvent(ETypeEvent::OnPlayerLogout, Bind(this, &FRefreshProgress::PlayerLogout));
    Events().ListenToEvent(
        ETypeEvent::OnPlayerLogin,
        Bind(this, [this](const PlayerServerData& serverData, const PlayerCookie&, int) { PlayerLogin(serverData); }));

    Service<IReferralManager>().Initialization(*_playerProfile, *_onlineService, Events());
    StartTicking();
}

// Called again by `FinishRebuild`, because `BeginRebuild` flushes all tasks and this tick goes
// with them.
void FRefreshProgress::StartTicking() { Tasks().LatedUpdateRegister(Bind(this, &FRefreshProgress::ConnetionUpdate)); }

// Uploading and authenticating exclude each other within a frame: an upload needs an authenticated
// player, an attempt needs one who is not. While an attempt runs, `CanAuthenticateing` is false
// and no time is counted.
void FRefreshProgress::ConnetionUpdate() {
    if (IsUploadDue()) {
        SyncPlayerGameData();
        return;
    }
    if (!CanAuthenticateing()) return;
    _elapsedTime += Time::Delta();
    if (_elapsedTime < _interval) return;
    // From the initial 2.5 seconds the pauses run 2.5, 5, 10, 20, 40 and then 64, as twice 40 is
    // capped. Both values are set before the attempt starts, so that the answer's handlers can
    // replace them, as `AuthenticationDone` and `OnAuthenticationFailed` do.
    _interval = std::min(2 * _interval, MAX_INTERVAL);
    _elapsedTime = 0;
    TryToAuthenticatePlayer();
}

bool FRefreshProgress::CanAuthenticateing() const {
    return !_isTryingToAuthenticate && !(_onlineService && _onlineService->IsPlayerAuthenticted());
}

void FRefreshProgress::ForceRefreshProgress() {
    // Makes no attempt itself: 65 exceeds the longest pause, so the next tick tries whatever
    // `_interval` has grown to. During an attempt, or once authenticated, the call has no effect.
    if (CanAuthenticateing()) _elapsedTime = MAX_INTERVAL + 1;
}

void FRefreshProgress::ApplicationPause(bool paused) {
    if (!paused && Device::IsReachable()) ForceRefreshProgress();
}

Task<bool> FRefreshProgress::IsNotRefreshInProgress() {
    co_await Until([this] { return !_isTryingToAuthenticate; });
    co_return !_isApplyingServerCopy;
}

// Drops the pause left by the last upload; the other conditions in `IsUploadDue` still hold, so
// nothing is sent unless the data has changed.
void FRefreshProgress::WinGamePlay(int, uint32_t) { _nextSyncTime = {}; }

bool FRefreshProgress::IsUploadDue() const {
    return _onlineService->IsPlayerAuthenticted() && !_isSyncingLeague && !_isSyncingGameData && !_isGameDataSynced &&
           _nextSyncTime < DateTime::UtcNow();
}

void FRefreshProgress::SyncPlayerGameData() {
    _isSyncingGameData = true;
    _isGameDataSynced = true;  // a change made while the upload is under way clears it again
    // Taken now because the player may move on before the answer comes; `OnSyncSuccess` must pass
    // on the level that was current when the data was sent.
    _syncedLevelId = _playerProfile->GetCurrentLevel();
    // The purchase value is captured at the time of sending, so one granted during the upload is
    // not marked as uploaded with it.
    _onlineService->UpdateGameData(
        [self = Ref(this), uploaded = _playerProfile->PlayerGameData().GrantedPurchase](PlayerServerData answer) {
            // A copy in the answer is the server's own, which it keeps instead of the one sent.
            if (!answer.IsValid()) self->_playerProfile->MarkPurchaseUploaded(uploaded);
            return self->OnSyncSuccess(std::move(answer));
        },
        Bind(this, &FRefreshProgress::OnSynceFailed));
}

// Ends an upload the server accepted. With no copy in the answer, the next may start after 35
// seconds. With one, `Refresh` rebuilds the game first, and `FinishRebuild` replaces that time
// with its own of 7 seconds. `OnSyncDone` goes out only after the rebuild.
Task<> FRefreshProgress::OnSyncSuccess(PlayerServerData serverData) {
    _nextSyncTime = DateTime::UtcNow().AddSeconds(kSecondsAfterUpload);
    _playerProfile->ClearPlayerGameMeta(std::exchange(_syncedLevelId, 0));
    if (serverData.IsValid()) {
        SetPending(std::move(serverData));
        co_await Refresh();
    }
    _isSyncingGameData = false;
    Events().BroadcastEvent(ETypeEvent::OnSyncDone);
}

void FRefreshProgress::OnSynceFailed(HttpStatusCode status) {
    // The session has ended, here or on another device: the next tick authenticates again.
    if (status == HttpStatusCode::Unauthorized) _onlineService->ResetAuthentication();
    // Kept for `WaitForSyncingGameData`, which polls once a frame and could not otherwise tell a
    // failed upload from one yet to start.
    _syncFailure = status;
    _nextSyncTime = DateTime::UtcNow().AddSeconds(kSecondsAfterFailedUpload);
    _isSyncingGameData = false;
    // The change still has to reach the server, so it counts as unsent again and the tick retries
    // once the 210 seconds are over.
    _isGameDataSynced = false;
    Events().BroadcastEvent(ETypeEvent::OnSyncDone);
}

// Starts no upload itself but clears `_nextSyncTime` each frame, so the tick sends as soon as the
// other conditions allow. Data already in step gives OK at once; a change made during the upload
// makes it wait for another.
Task<HttpStatusCode> FRefreshProgress::WaitForSyncingGameData() {
    _syncFailure.reset();
    while (_isSyncingGameData || !_isGameDataSynced) {
        // Checked before the time is cleared below, so a failure ends the wait and leaves the long
        // pause in force.
        if (_syncFailure) co_return *_syncFailure;
        if (!_onlineService->IsPlayerAuthenticted()) co_return HttpStatusCode::ServiceUnavailable;
        _nextSyncTime = {};
        co_await NextFrame();
    }
    co_return HttpStatusCode::OK;
}

void FRefreshProgress::SynceCompletedLeague(const LevelMetaData& levelMeta) {
    // Set before sending, since `WaitForLeagueUpdate` waits on this flag and `IsUploadDue` holds
    // back uploads while it is set. Both result handlers clear it.
    _isSyncingLeague = true;
    _onlineService->SendCompleteLeague(levelMeta, Bind(this, &FRefreshProgress::UpdateLeagueSuccess),
                                       Bind(this, &FRefreshProgress::LeagueSynceFialed));
}

void FRefreshProgress::UpdateLeagueSuccess(int leagueIndex) {
    _isSyncingLeague = false;
    // League levels start at 1; anything less is an answer that could not be read.
    if (leagueIndex >= 1) _playerProfile->SetLeagueIndex(leagueIndex);
    Events().BroadcastEvent(ETypeEvent::OnSyncScoreByServer, true);
}

// Unlike an unreadable index, which leaves the league as it was and still broadcasts
// `OnSyncScoreByServer`, a failed request sends `OnRemoveHeart` and resets the stars.
void FRefreshProgress::LeagueSynceFialed(HttpStatusCode) {
    _isSyncingLeague = false;
    Events().BroadcastEvent(ETypeEvent::OnRemoveHeart, 1);
    Service<IChestManager>().ResetEarnStars();
}

// The event goes out even when no league result is being sent; the wait then ends at once.
Task<> FRefreshProgress::WaitForLeagueUpdate() {
    Events().BroadcastEvent(ETypeEvent::OnLeagueUnlock);
    co_await Until([this] { return !_isSyncingLeague; });
}

}  // namespace yumbo
