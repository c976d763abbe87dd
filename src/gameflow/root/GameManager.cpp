/*
 * Passes pause, quit and push messages on to the services concerned, and answers questions about
 * where the player is. The location name and the menu music both follow _gameState, so it has to
 * be up to date before either is asked for. The camera and notifications refs stay empty until
 * InitializeManagers fills them, which is why they are tested before use.
 */
#include "gameflow/root/GameManager.h"

#include "board/api/ILevelManager.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/camera/FCameraManager.h"
#include "menu/api/Dialogs.h"
#include "online/api/IOnlineService.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "services/api/IFAnalytics.h"
#include "services/api/INotifications.h"

namespace yumbo {

namespace {

constexpr const char* kShopOpenedKey = "ISOP";

}  // namespace

GameManager::GameManager(ManagerMakers makers) : _makers(std::move(makers)) {}

// A manager may rely on those made before it, to the last.
GameManager::~GameManager() {
    while (!_managers.empty()) _managers.pop_back();
}

void GameManager::Update() {
    if (_cameraManager) _cameraManager->FollowWindow();
}

void GameManager::OnApplicationPause(bool paused) {
    // Resolve is tested here and below, so a pause that arrives while either service is
    // unregistered skips that service and still reaches the other.
    if (const auto events = CServiceLocator::Resolve<IEventManager>()) {
        events->BroadcastEvent(ETypeEvent::OnApplicationPause, paused);
    }
    if (const auto analytics = CServiceLocator::Resolve<IFAnalytics>()) analytics->OnApplicationPause(paused);
}

void GameManager::OnApplicationQuit() {
    if (const auto events = CServiceLocator::Resolve<IEventManager>())
        events->BroadcastEvent(ETypeEvent::OnApplicationQuit);
}

// A missing key reads as -1 and counts as not opened; only the 1 that OnShopOpen stores makes this
// true.
bool GameManager::IsOpenShop() const { return Preferences::GetInt(kShopOpenedKey, -1) == 1; }

void GameManager::OnShopOpen(bool) {
    Preferences::SetInt(kShopOpenedKey, 1);
    Events().RemoveEventListener(ETypeEvent::OnShopOpen, Bind(this, &GameManager::OnShopOpen));
}

std::string GameManager::GetLocationName() const {
    // Loading is not Home, so a level that is still loading is already named "League" or "Level".
    if (_gameState == EGameState::Home) return "MainMenu";
    return Service<ILevelManager>().IsLeague() ? "League" : "Level";
}

void GameManager::ClearNotifications() {
    if (_notifications) _notifications->ClearNotifications();
}

void GameManager::UpdateZoneId(const PlayerServerData&, int) {
    const std::string zoneId = Service<IPlayerProfile>().ZoneId();
    Log::Info("zone id: {}", zoneId);
    // The online service is asked only while the profile has no zone id; one already stored is
    // kept.
    if (!zoneId.empty()) return;
    Service<IOnlineService>().TryToGetZoneId(
        Bind(this, [](std::string found) { Service<IPlayerProfile>().SetZoneId(found); }));
}

void GameManager::PlayMainMenuMusic() {
    auto& audio = Service<IAudioManager>();
    if (_gameState == EGameState::Home) {
        audio.PlayLoopClip(EClipName::MainMenuMusic);
    } else {
        audio.StopCurrentLoopSource();
    }
}

// The message is taken by value because the loop holds references into it across the co_await. A
// "URL" or "Reward" entry ends the scan, so entries after it are not read.
Task<> GameManager::OnPushMessageRecieved(PushMessage data) {
    for (const auto& [key, value] : data) {
        if (key == "URL") Device::OpenUrl(value);
        if (key == "URL" || key == "Reward") break;
        if (key == "ENMessage" && Service<ILocalizeDetect>().CurrentLanguage() == LanguageType::English) {
            const auto dialog =
                co_await Screens().ShowAsync<IDialogScreen>(IDialogScreen::ScreenName, {.closePreviouseScreen = true});
            if (dialog) dialog->Init("Message", value, "OK", {});
        }
    }
}

void GameManager::OnOpenByLocalNotification(const std::string& id) { Log::Info("local push id: {}", id); }

void GameManager::SelectLanguage() {
    auto& localize = Service<ILocalizeDetect>();
    const bool isFarsi = localize.CurrentLanguage() == LanguageType::Frsi;
    localize.SetCurrentLanguage(isFarsi ? LanguageType::English : LanguageType::Frsi);
}

}  // namespace yumbo
