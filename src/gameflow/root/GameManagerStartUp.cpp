// How the application root makes the managers and starts them. The order matters throughout: a manager may use any
// that came before it.
#include <future>

#include "board/input/InputManager.h"
#include "board/level/LevelManager.h"
#include "engine/core/Device.h"
#include "engine/scene/Node.h"
#include "events/api/IAchievementController.h"
#include "events/api/IGameEventManager.h"
#include "events/api/ITournamentManager.h"
#include "framework/events/EventManager.h"
#include "framework/files/FileSystem.h"
#include "framework/pools/FObjectsPool.h"
#include "framework/resources/FResourceManagement.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "framework/validation/ValidatingManager.h"
#include "gameflow/api/IGameplayPopupController.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/camera/FCameraManager.h"
#include "gameflow/hearts/HeartManager.h"
#include "gameflow/hearts/TimeManager.h"
#include "gameflow/root/ConfigurationManager.h"
#include "gameflow/root/FSVantoGameManagerConfig.h"
#include "gameflow/root/GameManager.h"
#include "market/api/ICompensationController.h"
#include "market/api/IMarketManager.h"
#include "market/api/IShopManager.h"
#include "menu/api/IEpisodeHandler.h"
#include "online/api/IOnlineService.h"
#include "online/api/ISocialProfile.h"
#include "player/localization/LocalizeDetect.h"
#include "player/profile/PlayerProfile.h"
#include "player/storage/Cryptographer.h"
#include "player/sync/FRefreshProgress.h"
#include "presentation/sprites/SpriteDataBase.h"
#include "services/api/IEasySocialLogin.h"
#include "services/api/IFAnalytics.h"
#include "services/api/INotifications.h"

namespace yumbo {
namespace {

constexpr int kNewPlayerTestTag = 7;

}  // namespace

template <class Manager, class... Args>
Manager& GameManager::Make(Args&&... args) {
    // The vector owns the manager. The returned reference stays valid as the vector grows, because
    // growth moves the pointers and not the objects.
    auto manager = std::make_unique<Manager>(std::forward<Args>(args)...);
    return static_cast<Manager&>(*_managers.emplace_back(std::move(manager)));
}

// The concrete type is unknown here, so the caller gets a plain Object and reaches the manager
// through the service locator or a cast.
Object& GameManager::Make(const ManagerMaker& maker) { return *_managers.emplace_back(maker()); }

void GameManager::Awake() {
    CServiceLocator::Register<ICryptographer>(
        &Make<Cryptographer>([](Cryptographer::Options& options) { options.Privatekey = Device::Id(); }));
    // The file system object is made on this thread, as an argument, and only its Initialization
    // runs on the other. _managers is therefore touched by one thread alone while CreateManagers
    // goes on in parallel.
    auto fileSystemReady = std::async(std::launch::async, &FileSystem::Initialization, &Make<FileSystem>());
    CreateManagers();
    // Blocks until the file system is ready, and rethrows here what its initialisation threw. Ad
    // mediation and Start come after it.
    fileSystemReady.get();
    _makers.initAdMediation();
}

// The sequence is also the reverse of destruction, since the destructor removes managers from the
// back. Moving a line changes both what a constructor can look up and what is still alive when
// that manager is destroyed. References are kept only for managers whose later start-up steps need
// the concrete type.
void GameManager::CreateManagers() {
    Make(_makers.rewardControllerFactory);
    Make(_makers.rewardCollection);
    _resourceManagement = Make<FResourceManagement>();
    Make<FObjectsPool>();
    Make<EventManager>();
    Make<InputManager>();
    Make(_makers.tournamentManager);
    // From here on a manager can look up IVantoGameManager in its constructor; those made above
    // cannot.
    CServiceLocator::Register<IVantoGameManager>(this);

    Make(_makers.onlineService);
    Make(_makers.referralManager);
    _refreshProgress = Make<FRefreshProgress>();
    Make(_makers.powerUpManager);
    Make(_makers.chestManager);
    _levelManager = Make<LevelManager>();
    _playerProfile = Make<PlayerProfile>();
    Make(_makers.socialProfile);
    _heartManager = Make<HeartManager>();
    _spriteDataBase = Make<SpriteDataBase>();
    Make(_makers.episodeHandler);
    Make(_makers.tutorialManager);
    Make(_makers.analytics);
    Make(_makers.socialLogin);
    Make<TimeManager>();
    _localizeDetect = Make<LocalizeDetect>();
    Make<ConfigurationManager>();
    Make(_makers.marketManager);
    Make(_makers.shopManager);
    Make(_makers.compensationController);
    Make(_makers.gameplayPopupController);
    Make(_makers.achievementController);
    Make(_makers.gameEventManager);
    _validatingManager = Make<ValidatingManager>();
}

// The task is not awaited, so Start returns once StartUp first has to wait, and frames go on while
// the rest loads. Update and the pause handler can therefore run on a partly started root.
void GameManager::Start() { StartUp(); }

// Loads first and initialises afterwards: profile, bundles, sprites, level and episode resources
// and the configuration are all awaited before InitializeManagers runs.
Task<> GameManager::StartUp() {
    co_await _playerProfile->Initialization();
    co_await _resourceManagement->WaitForLoadingBoundles();
    Service<IOnlineService>().Initialization();
    _refreshProgress->Initialization(*this);
    co_await _spriteDataBase->StartLoadingSpriteResources();
    co_await _levelManager->LoadLevelResources();
    co_await Service<IEpisodeHandler>().LoadEpisodeHandlerResources();

    _config = co_await Resources().LoadAssetAsync<FSVantoGameManagerConfig>("streaming", "VantoGameManagerConfig");
    // Without the configuration start-up ends here. HasStarted stays false, and the start-up
    // picture stays up, since only StartUpGame removes it.
    if (!_config) {
        Log::Error("<b>Can not load game manager config</b> from streaming bundle.");
        co_return;
    }
    // Done before InitializeManagers, so that the managers initialised there find the test group
    // already settled.
    AssignABGroup();
    Pools().StartPoolingAsync();
    co_await InitializeManagers();
    _gameState = EGameState::Home;
    co_await BeginPlay();
}

Task<> GameManager::InitializeManagers() {
    // These three are made only now, with _config already set. Being the last in _managers, they
    // are also the first to be destroyed.
    Make(_makers.nativeTools);
    // The maker returns a plain Object and this manager does not register itself, so the cast is
    // the way to its interface. A maker that produced something else would make the cast throw
    // std::bad_cast.
    _notifications = dynamic_cast<INotifications&>(Make(_makers.notifications));
    _cameraManager = Make<FCameraManager>(*this);

    co_await Service<IMarketManager>().Initialize();
    _heartManager->Initialization();
    Service<IShopManager>().Initializ();
    Service<ICompensationController>().Initialize();
    Service<IGameEventManager>().Initialize();
    Service<IGameplayPopupController>().Initialize();
    Service<IAchievementController>().Initialize();
    co_await _spriteDataBase->Initialization();
    Service<IEasySocialLogin>().Initialize();
    _validatingManager->Initialize();
    co_await Service<ITutorialManager>().Initialization();
    Service<ITournamentManager>().Initialization();
    Service<ISocialProfile>().Initialize();
    co_await _levelManager->Initialization();
    // Needs the market manager initialised above, for its name. This is also where push messages
    // get their handler, so it comes after the other managers of this list.
    Service<IFAnalytics>().Initialization(Service<IMarketManager>().MarketName(),
                                          Bind(this, &GameManager::OnPushMessageRecieved));
}

Task<> GameManager::BeginPlay() {
    Screens().InstantiateMainScreens();
    _playerProfile->NormalizeProfile();

    Inputs().ListenToInput(EInputEvent::ChooseLevelClick, Bind(this, &GameManager::OnLevelSelected));
    Inputs().ListenToInput(EInputEvent::QuitGamePlayClick, Bind(this, &GameManager::OnQuitGamePlay));
    Inputs().ListenToInput(EInputEvent::StartLoadGameClick, Bind(this, &GameManager::StartLoadingLevelAsync));
    Inputs().ListenToInput(EInputEvent::LoadNextLevelContinuously, Bind(this, &GameManager::LoadNextLevelContinuously));
    // Once the shop has been opened, the stored flag makes the listener pointless in later
    // sessions. In the first one, OnShopOpen sets the flag and removes the listener itself.
    if (!IsOpenShop()) Events().ListenToEvent(ETypeEvent::OnShopOpen, Bind(this, &GameManager::OnShopOpen));
    Events().ListenToEvent(ETypeEvent::OnPlayerAuthenticate, Bind(this, &GameManager::UpdateZoneId));

    co_await Service<IEpisodeHandler>().Initialization();
    Tasks().EnableTicks();
    // The menu waits for the next frame, after the screens have been instantiated, the listeners
    // attached and the episodes initialised.
    Tasks().DoNextFrame(Bind(this, &GameManager::StartUpGame));
}

void GameManager::StartUpGame() {
    // The language comes first, so that it is settled when the menu is shown.
    _localizeDetect->Initialization();
    Screens().ShowMainMenu();
    PlayMainMenuMusic();
    Events().BroadcastEvent(ETypeEvent::OnGameStart);
    // Removed only after the menu is up, so that no empty screen appears between the two.
    // _hasStarted follows last.
    HideLoadingScreen();
    _hasStarted = true;
}

void GameManager::AssignABGroup() {
    // Both tests must hold. Player id 0 with test index -1 gets the tag; id 0 with index 3 keeps
    // its group, and so does any player with a positive id.
    if (_playerProfile->PlayerId() <= 0 && _playerProfile->PlayerTestIndex() < 0)
        _playerProfile->SetABTestTag(kNewPlayerTestTag);
}

void GameManager::HideLoadingScreen() {
    // A scene without a node of this tag is fine: nothing is destroyed.
    if (Node* picture = Node::FindWithTag(kStartUpPictureTag)) Destroy(*picture);
}

}  // namespace yumbo
