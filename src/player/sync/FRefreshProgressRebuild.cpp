// Rebuilding the whole game round other data: the server's copy, another account's, or a new player's.
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "online/api/IOnlineService.h"
#include "player/api/IPlayerProfile.h"
#include "player/api/PlayerGameDataV2.h"
#include "player/api/ServerProgress.h"
#include "player/sync/FRefreshProgress.h"
#include "player/sync/MergeRule.h"
#include "services/api/IReferralManager.h"

namespace yumbo {
namespace {

constexpr const char* LOG_TAG = "<b><color=aqua>[RefreshProgress] </color></b>";
constexpr float kOverlaySeconds = 1;
constexpr double kSecondsBeforeNextUpload = 7;
constexpr int kNoTestGroup = -1;

// The progress in the device's copy; the team, flag and ban stay the server's.
void TakeProgress(const PlayerGameDataV2& device, PlayerServerData& copy) {
    WriteProgress(device, copy);
    copy.isBoostLock = device.BoostLockState;
    copy.isPowerUpLock = device.IsPowerUpLock;
}

}  // namespace

Task<> FRefreshProgress::PlayerLogin(PlayerServerData serverData) {
    _hasAskedForPassword = false;
    // The same account again, after its credential was refused: the progress that the device made meanwhile is kept
    // if it is further on, and uploaded with the new session.
    const bool isDeviceAhead =
        serverData.playerId == _playerProfile->PlayerGameData().PlayerId &&
        FindoutWhichGameDataIsNewer(_playerProfile->NormalizedGameData(), serverData) == NewerCopy::Device;
    if (isDeviceAhead) TakeProgress(_playerProfile->NormalizedGameData(), serverData);
    // Wins that the last account never uploaded must not be credited to this one.
    if (serverData.playerId != _playerProfile->PlayerGameData().PlayerId) {
        _playerProfile->ClearPlayerGameMeta(std::numeric_limits<int>::max());
    }
    SetPending(std::move(serverData));
    _playerProfile->SetReferralCode("");
    _playerProfile->SetABTestTag(kNoTestGroup);
    co_await Refresh();
    if (isDeviceAhead) {
        _isGameDataSynced = false;
        _nextSyncTime = DateTime::UtcNow();
    }
    Service<IGameEventManager>().ClearProgressData();
    co_await Service<IGameEventManager>().SyncProgressData();
}

Task<> FRefreshProgress::PlayerLogout() {
    co_await ResetEntireGame(true);
    _onlineService->ResetAuthentication();
}

Task<> FRefreshProgress::Refresh() {
    if (!_pendingGameData) {
        Log::Warning("{}There is no data available for refresh progress!", LOG_TAG);
        co_return;
    }
    _isGameDataSynced = true;
    _playerProfile->SetRemoteGameData(*_pendingGameData);
    // After a login the new cookie is on disk already; beside the old player's data it would force a reset.
    _playerProfile->SaveGameData();
    ClearPending();

    co_await FinishRebuild(BeginRebuild());
    if (_gameManager->GameState() == EGameState::Home) Service<IReferralManager>().GetReferralReward();
}

Task<> FRefreshProgress::ResetEntireGame(bool isLogout) {
    Task<> servicesReset = BeginRebuild();

    _playerProfile->SetReferralCodeState(false);
    _playerProfile->SetReferralCode("");
    _playerProfile->ClearZoneId();
    if (!isLogout) _playerProfile->SetABTestTag(kNoTestGroup);
    _gameManager->ClearNotifications();
    Service<IGameEventManager>().ClearProgressData();
    _playerProfile->ResetData();
    _isGameDataSynced = true;

    co_await FinishRebuild(std::move(servicesReset));
    _isTryingToAuthenticate = false;
    _elapsedTime = _interval = 1;
}

Task<> FRefreshProgress::BeginRebuild() {
    _gameManager->IncreaseBrachId();
    Screens().RefreshProgressPreparation();
    Tasks().FlushAllTasks();  // this object's tick too
    return _onlineService->ResetServices();
}

Task<> FRefreshProgress::FinishRebuild(Task<> servicesReset) {
    Task<> tutorialsReset = Service<ITutorialManager>().ResetTutorialLevel();
    Events().BroadcastEvent(ETypeEvent::OnRefreshProgress);
    co_await servicesReset;
    co_await tutorialsReset;
    co_await Seconds(kOverlaySeconds);

    Screens().RefreshProgressDone();
    _isSyncingGameData = false;
    _isApplyingServerCopy = false;
    _gameManager->OnRefreshQuitGamePlay();
    StartTicking();
    _nextSyncTime = DateTime::UtcNow().AddSeconds(kSecondsBeforeNextUpload);
}

}  // namespace yumbo
