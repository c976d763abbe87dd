// The application root's ways into a level and back to the main menu.
#include "board/api/ILevelManager.h"
#include "board/data/LevelData.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/resources/IResourceManagement.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/GameflowScreens.h"
#include "gameflow/root/GameManager.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr const char* LEVEL_BUNDLE_NAME = "leveldata";
constexpr const char* LOADING_SCREEN = ILoadingScreen::ScreenName;

// In seconds.
constexpr float kQuitDelay = 0.1f;
constexpr float kLeavingPictureTime = 2;
constexpr float kNextLevelPictureTime = 1;

std::string LevelAssetName(int levelId) { return fmt::format("Level{}", levelId); }

auto LoadLevelAsync(int levelId) {
    return Service<IResourceManagement>().LoadAssetAsync<LevelData>(LEVEL_BUNDLE_NAME, LevelAssetName(levelId));
}

}  // namespace

// With a start of 100 and a maximum of 150 the period is 50: league level 1 gives 100, 50 gives
// 149 and 51 gives 100 again. When start and maximum are equal the period would be 0, and the
// remainder undefined, so it becomes 1 and every league level gives the start.
int LeagueCycleLevel(int leagueLevel, int leagueStartIndex, int maxGameLevel) {
    const int period = maxGameLevel == leagueStartIndex ? 1 : maxGameLevel - leagueStartIndex;
    return leagueStartIndex + (leagueLevel - 1) % period;
}

void GameManager::OnLevelSelected() { SetCurrentLevel(Service<IPlayerProfile>().GetCurrentLevel()); }

void GameManager::SetCurrentLevel(int levelId) {
    _currentLevel = levelId;
    auto& profile = Service<IPlayerProfile>();
    profile.SetCurrentLevel(levelId);
    profile.QueueGameDataSave();
}

void GameManager::SetLeagueLevel(int leagueIndex) {
    // One above the last level marks a league game. With a maximum of 150 this stores 151, which
    // StartLoadingLevelAsync recognises as too high and replaces with a level of the cycle.
    _currentLevel = Service<ILevelManager>().MaxGameLevel() + 1;
    auto& profile = Service<IPlayerProfile>();
    profile.SetCurrentLevel(_currentLevel);
    profile.SetLeagueIndex(leagueIndex);
}

int GameManager::TakeChosenLevel() {
    // The choice is good for one load: reading it puts back -1, so a later load without a new
    // choice falls back to the profile's current level.
    const int chosen = std::exchange(_currentLevel, -1);
    return chosen > 0 ? chosen : Service<IPlayerProfile>().GetCurrentLevel();
}

Task<> GameManager::StartLoadingLevelAsync() {
    _gameState = EGameState::Loading;
    int levelId = TakeChosenLevel();
    if (const auto& levels = Service<ILevelManager>(); levelId > levels.MaxGameLevel()) {
        levelId = LeagueCycleLevel(Service<IPlayerProfile>().PlayerLeagueLevel(), levels.LeagueStartIndex(),
                                   levels.MaxGameLevel());
    }
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);

    // Taken before the wait, to be compared after it. If IncreaseBrachId ran in between, the
    // numbers differ and the test stops before InitializeLevel, so the loaded data is dropped and
    // the state is left to the refresh.
    const int branchId = _gameBranchId;
    const auto level = co_await LoadLevelAsync(levelId);
    // The refresh that overtook this load leaves the level by itself.
    if (branchId != _gameBranchId || !InitializeLevel(level.get(), levelId)) co_return;
    LevelLoaded();
    co_await Screens().CloseAsync(LOADING_SCREEN);
}

// Loads in one go, without suspending. The id is used as given: neither the chosen level nor the
// league cycle plays a part, and no loading screen is opened.
void GameManager::StartLoadingLevel(int levelId) {
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    const auto level = Service<IResourceManagement>().LoadAsset<LevelData>(LEVEL_BUNDLE_NAME, LevelAssetName(levelId));
    if (InitializeLevel(level.get(), levelId)) LevelLoaded();
}

Task<> GameManager::LoadNextLevelContinuously() {
    const auto loading = co_await Screens().ShowAsync<ILoadingScreen>(LOADING_SCREEN);
    loading->Init(true);
    co_await Seconds(kNextLevelPictureTime);
    // The old board goes only after the loading screen has been up for a second, and before the
    // next level's data is requested.
    Service<ILevelManager>().ClearLevel();

    const int levelId = TakeChosenLevel();
    Events().BroadcastEvent(ETypeEvent::OnStartLoadingGamePlay);
    const auto level = co_await LoadLevelAsync(levelId);
    if (!InitializeLevel(level.get(), levelId)) co_return;
    // Coming from a level, the HUD is already up and the menu closed, so the event is sent alone
    // instead of through LevelLoaded.
    Events().BroadcastEvent(ETypeEvent::OnGamePlayLoaded);
    co_await Screens().CloseAsync(LOADING_SCREEN);
}

// Without the level the player goes back to the menu, and keeps the life that starting it would have taken.
bool GameManager::InitializeLevel(const LevelData* level, int levelId) {
    if (!level) {
        Log::Error("Level {} cannot be loaded", levelId);
        // Skips RunOnQuitGamePlay and its two-second picture. FadeToMainMenu closes the loading
        // screen if one is open.
        StartQuitGameplay();
        return false;
    }
    Service<ILevelManager>().InitializeLevel(*level, levelId);
    return true;
}

void GameManager::LevelLoaded() {
    Events().BroadcastEvent(ETypeEvent::OnGamePlayLoaded);
    Screens().CloseMainMenu();
    Screens().ShowHUD();
    _gameState = EGameState::GamePlay;
}

void GameManager::OnQuitGamePlay() { Tasks().StartDelayTask(Bind(this, &GameManager::RunOnQuitGamePlay), kQuitDelay); }

void GameManager::OnRefreshQuitGamePlay() {
    // Only a level in play gives a heart back; one still loading has not taken any. The test must
    // come before RunOnQuitGamePlay, which sets off the change to Home.
    if (_gameState == EGameState::GamePlay) Events().BroadcastEvent(ETypeEvent::OnHeartAdd, 1);
    RunOnQuitGamePlay();
}

void GameManager::RunOnQuitGamePlay() {
    if (_gameState == EGameState::Home) {
        Screens().CheckMainMenuActivation();
    } else {
        // Not awaited: the caller goes on while the loading screen opens. The state stays as it
        // was until FadeToMainMenu sets Home.
        LeaveThroughLoadingScreen();
    }
}

Task<> GameManager::LeaveThroughLoadingScreen() {
    const auto loading = co_await Screens().ShowAsync<ILoadingScreen>(
        LOADING_SCREEN, {.closePreviouseScreen = true, .showBlackScreen = false});
    loading->Init(false);
    Tasks().StartDelayTask(Bind(this, &GameManager::StartQuitGameplay), kLeavingPictureTime);
}

void GameManager::StartQuitGameplay() {
    try {
        Events().BroadcastEvent(ETypeEvent::OnQuitGamePlay);
        // An exception out of the broadcast above ends in the log, and this step is then not
        // reached.
        FadeToMainMenu();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

Task<> GameManager::FadeToMainMenu() {
    Screens().CloseHUD();
    Screens().ShowMainMenu();
    // The menu is already shown underneath when the loading screen closes. The check is needed
    // because a failed StartLoadingLevel gets here without having opened one.
    if (Screens().IsScreenInList(LOADING_SCREEN)) co_await Screens().CloseAsync(LOADING_SCREEN);
    Screens().CloseAllElement();
    // Must come before PlayMainMenuMusic, which would stop the current loop instead of starting
    // the menu's in any other state.
    _gameState = EGameState::Home;
    Events().BroadcastEvent(ETypeEvent::OnMainMenuShowUp);
    PlayMainMenuMusic();
}

}  // namespace yumbo
