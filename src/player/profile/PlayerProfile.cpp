// Loading, saving and resetting.
#include "player/profile/PlayerProfile.h"

#include <utility>

#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "online/api/PlayerServerData.h"
#include "player/profile/PlayerProfileDataService.h"
#include "presentation/api/IPowerUpManager.h"

namespace yumbo {

// Registers the object at once, so the profile can be resolved before Initialization has loaded
// anything into it.
PlayerProfile::PlayerProfile() { CServiceLocator::Register<IPlayerProfile>(this); }

PlayerProfile::~PlayerProfile() = default;

// The event manager and the power-up manager may both be absent; their uses here are checked.
Task<> PlayerProfile::Initialization() {
    _eventManager = CServiceLocator::Resolve<IEventManager>();
    _dataService = std::make_unique<PlayerProfileDataService>();

    // The game data come first because the unlock check below needs the player's level.
    _playerGameDataV2 = co_await _dataService->LoadGameDataAsync();
    const auto powerUpManager = CServiceLocator::Resolve<IPowerUpManager>();
    if (powerUpManager && powerUpManager->CheckForUnlockPowerUp(GetCurrentLevel())) QueueGameDataSave();
    _liveStorage = co_await _dataService->LoadLiveStorageAsync();
    _gameMeta = co_await _dataService->LoadGameMetaAsync();
    _playerCookie = co_await _dataService->LoadPlayerCookieAsync();

    // Only now may a quit save: any earlier, it would write empty records over the player's.
    if (_eventManager) ListenToEvents();
    _isGameDataChanged = true;
}

void PlayerProfile::ListenToEvents() {
    _eventManager->ListenToEvent(ETypeEvent::OnApplicationQuit, Bind(this, &PlayerProfile::OnApplicationQuit));
    _eventManager->ListenToEvent(ETypeEvent::OnApplicationPause, Bind(this, &PlayerProfile::OnApplicationPause));
    _eventManager->ListenToEvent(ETypeEvent::OnRemoveHeart, Bind(this, &PlayerProfile::RemoveHeart));
    _eventManager->ListenToEvent(ETypeEvent::OnHeartAdd, Bind(this, &PlayerProfile::AddHeart));
    _eventManager->ListenToEvent(ETypeEvent::OnPlayerSignin, Bind(this, &PlayerProfile::SetUserAuthentication));
    _eventManager->ListenToEvent(ETypeEvent::OnPlayerLogin, Bind(this, &PlayerProfile::PlayerLogin));
}

void PlayerProfile::OnApplicationQuit() {
    QueueGameDataSave();
    SavePlayerCookie();
}

void PlayerProfile::OnApplicationPause(bool pause) {
    // On mobile systems a paused application may be ended without a quit event, so a pause saves
    // the same things as a quit. Resuming does nothing.
    if (pause) OnApplicationQuit();
}

void PlayerProfile::ResetData() {
    _playerGameDataV2 = _dataService->GetDefaultData();
    CleanPlayerCookie();
    // These two lie outside the game data, so replacing that record does not reset them.
    _crownState = false;
    _tournamentData.SetStarTorunamentRate(PlayerTournamentData::kNoPlace);
    QueueGameDataSave();

    // Left in place, these would be uploaded as the next player's wins.
    _gameMeta.Clear();
    SaveMetaGameData();
}

// Passes on the service's result, which the queued saves cannot give.
bool PlayerProfile::SaveGameData() { return _dataService->SaveGameData(_playerGameDataV2); }

// Changes memory alone. The token reaches the file with the next save of the game data, which the
// caller has to ask for.
void PlayerProfile::MarkPurchaseGranted(const std::string& purchaseToken) {
    _playerGameDataV2.GrantedPurchase = purchaseToken;
}

void PlayerProfile::MarkPurchaseUploaded(const std::string& purchaseToken) {
    // The exchange stores the new token and gives back the old one, so marking the same token
    // twice in a row queues one save.
    if (std::exchange(_playerGameDataV2.UploadedPurchase, purchaseToken) != purchaseToken) QueueGameDataSave();
}

void PlayerProfile::QueueGameDataSave() { _dataService->QueueGameData(_playerGameDataV2); }

void PlayerProfile::SaveMetaGameData() { _dataService->QueueGameMeta(_gameMeta); }

void PlayerProfile::SavePlayerCookie() { _dataService->QueuePlayerCookie(_playerCookie); }

void PlayerProfile::SaveLiveStorage() { _dataService->QueueLiveStorage(_liveStorage); }

void PlayerProfile::AnnounceGameData() {
    if (_eventManager) _eventManager->BroadcastEvent(ETypeEvent::OnGameDataChange);
}

}  // namespace yumbo
