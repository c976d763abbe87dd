// The application root, a component of the first scene. It makes and owns every manager, starts them in order
// (GameManagerStartUp.cpp), takes the player into levels and out again (GameManagerLevels.cpp), and passes on what the
// platform announces: pause, quit and push messages (GameManager.cpp).
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "gameflow/api/IVantoGameManager.h"
#include "gameflow/root/ManagerMakers.h"
#include "services/api/PushMessage.h"

namespace yumbo {

class FCameraManager;
class FRefreshProgress;
class FResourceManagement;
class HeartManager;
class INotifications;
class LevelData;
class LevelManager;
class LocalizeDetect;
class PlayerProfile;
class SpriteDataBase;
class ValidatingManager;
struct PlayerServerData;

// The level whose board a league level plays. The cycle stops short of `maxGameLevel`.
int LeagueCycleLevel(int leagueLevel, int leagueStartIndex, int maxGameLevel);

class GameManager final : public Component, public IVantoGameManager {
public:
    // The tag of the picture that covers the screen during start-up.
    static constexpr const char* kStartUpPictureTag = "LoadingScreen";

    explicit GameManager(ManagerMakers makers);
    ~GameManager() override;

    EGameState GameState() const override { return _gameState; }
    const FSGameManagerConfig* Config() const override { return _config.get(); }
    bool IsOpenShop() const override;
    void StartLoadingLevel(int levelId) override;
    void RunOnQuitGamePlay() override;
    void OnRefreshQuitGamePlay() override;
    std::string GetLocationName() const override;
    void ClearNotifications() override;
    void IncreaseBrachId() override { ++_gameBranchId; }

    // True once start-up has put the main menu on screen.
    bool HasStarted() const { return _hasStarted; }
    // Chooses the level of the next load, and makes it the player's current one.
    void SetCurrentLevel(int levelId);
    void SetLeagueLevel(int leagueIndex);
    Task<> OnPushMessageRecieved(PushMessage data);
    void OnOpenByLocalNotification(const std::string& id);
    // Switches between English and Farsi.
    void SelectLanguage();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // Start-up.
    template <class Manager, class... Args>
    Manager& Make(Args&&... args);
    Object& Make(const ManagerMaker& maker);
    void CreateManagers();
    Task<> StartUp();
    Task<> InitializeManagers();
    Task<> BeginPlay();
    void StartUpGame();
    void AssignABGroup();
    void HideLoadingScreen();

    // Levels.
    void OnLevelSelected();
    int TakeChosenLevel();
    Task<> StartLoadingLevelAsync();
    Task<> LoadNextLevelContinuously();
    bool InitializeLevel(const LevelData* level, int levelId);
    void LevelLoaded();
    void OnQuitGamePlay();
    Task<> LeaveThroughLoadingScreen();
    void StartQuitGameplay();
    Task<> FadeToMainMenu();

    void OnShopOpen(bool isGame);
    void UpdateZoneId(const PlayerServerData& serverData, int groupId);
    void PlayMainMenuMusic();

    ManagerMakers _makers;
    std::vector<std::unique_ptr<Object>> _managers;  // in the order they were made

    // Those with start-up steps that their interfaces do not show.
    Ref<FResourceManagement> _resourceManagement;
    Ref<FRefreshProgress> _refreshProgress;
    Ref<LevelManager> _levelManager;
    Ref<PlayerProfile> _playerProfile;
    Ref<HeartManager> _heartManager;
    Ref<SpriteDataBase> _spriteDataBase;
    Ref<LocalizeDetect> _localizeDetect;
    Ref<ValidatingManager> _validatingManager;
    Ref<FCameraManager> _cameraManager;
    Ref<INotifications> _notifications;

    std::shared_ptr<const FSGameManagerConfig> _config;
    EGameState _gameState = EGameState::Home;
    int _currentLevel = -1;  // chosen for the next load; below 1 for the profile's current level
    int _gameBranchId = 0;   // a load that finds it changed was overtaken by a refresh
    bool _hasStarted = false;
};

}  // namespace yumbo
