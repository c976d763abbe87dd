/*
 * Connects the home page to the event bus and the services, and keeps its tournament buttons,
 * daily button, event widgets and winning streak in step with them. Initialization subscribes
 * first and then sets up the widgets; from then on work starts from bus events and taps. A
 * progress refresh hides the timed buttons, looks at the ban flag a second later and settles the
 * streak against the player's level. Live events may arrive after the page does, so binding them
 * is tried at once and again on later events until _isEventInitalized is set.
 */
#include "menu/home/MainMenuHome.h"

#include "board/api/IInputManager.h"
#include "engine/core/Log.h"
#include "events/api/IGameEventController.h"
#include "events/api/IGameEventManager.h"
#include "events/api/IGameEventUI.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"
#include "framework/tasks/ITaskManager.h"
#include "gameflow/api/IVantoGameManager.h"
#include "menu/api/Dialogs.h"
#include "menu/api/IMainMenuManagement.h"
#include "menu/frame/MenuSlot.h"
#include "menu/home/MainMenuPlayButton.h"
#include "online/api/TournamentRecords.h"
#include "player/api/ILocalizeDetect.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/IParticleManagement.h"

namespace yumbo {
namespace {

// In seconds.
constexpr double kBanDialogDelay = 1;
constexpr double kEventBindingInterval = 1;

// The type is captured by value because the callback runs long after this call has returned.
Callback<> TournamentClick(ETournamentType type) {
    return Unowned([type] { Inputs().BroadcastInput(EInputEvent::OnTournamentClick, type); });
}

}  // namespace

void MainMenuHome::Awake() { CServiceLocator::Register<IMainMenuHome>(this); }

void MainMenuHome::Initialization() {
    ListenToEvents();

    // A pending reset has to be applied before CheckCrownRush, which decides by the streak it
    // reads from the profile.
    if (auto& profile = Service<IPlayerProfile>(); profile.IsResetCrownRush()) profile.ResetCrownRushLevel(true);
    CheckCrownRush();

    _mainMenuDaily.Initialization(*_dailyButton, Bind(this, &MainMenuHome::OnDailyClick));
    for (const Ref<Node>& slot : {_mainMenuStarChest, _mainMenuFoodChest, _starAnimationEvents}) InitializeSlot(*slot);
    _playButton->Initialization();

    _starTournament.Init(Service<IParticleManagement>().StarTorurnamentHint());
    _starTournament.SetButtonEvent(TournamentClick(ETournamentType::Star));
    _teamTournament.SetButtonEvent(TournamentClick(ETournamentType::Team));
    // The result is dropped here: if the events cannot be bound yet, OnAllEventsLoaded or
    // OnSkipGamePlayDone starts new tries.
    InitializeEvents();
}

void MainMenuHome::ListenToEvents() {
    auto& bus = Events();
    bus.ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuHome::RefreshPanel));
    bus.ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuHome::StartShowingBanDialog));
    bus.ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuHome::CheckCrownRush));
    bus.ListenToEvent(ETypeEvent::OnMainMenuShowUp, Bind(this, &MainMenuHome::MainManuShowUp));
    bus.ListenToEvent(ETypeEvent::OnTournamentTimeUpdate, Bind(this, &MainMenuHome::TournamentTimeUpdate));
    bus.ListenToEvent(ETypeEvent::OnTournamentStateUpdate, Bind(this, &MainMenuHome::TournamentStateUpdate));
    bus.ListenToEvent(ETypeEvent::OnWinGamePlay, Bind(this, &MainMenuHome::CheckCrownRushState));
    bus.ListenToEvent(ETypeEvent::OnAllEventsLoaded, Bind(this, &MainMenuHome::WaitForEventInitialize));
    bus.ListenToEvent(ETypeEvent::OnSkipGamePlayDone, Bind(this, &MainMenuHome::WaitForEventInitialize));
    bus.ListenToEvent(ETypeEvent::OnWin, Bind(this, &MainMenuHome::OnWinLevel));
    Service<ILocalizeDetect>().OnLocalize().Add(Bind(this, &MainMenuHome::OnLocalize));
}

void MainMenuHome::OnBackgroundClick() {
    Screens().CloseMainMenu();
    Screens().ShowAsync("EpisodeScrollMap",
                        {.parent = CanvasParent::MainCanvas, .closePreviouseScreen = true, .showBlackScreen = false});
}

void MainMenuHome::OnDailyClick() { Screens().ShowAsync("DailyBonusScreen"); }

void MainMenuHome::OnFreeCoinClick() { Screens().ShowAsync("FreeCoinScreen", {.closePreviouseScreen = true}); }

Vec2 MainMenuHome::DailyPosition() const { return ui::RectOf(_mainMenuDaily.Transform()).WorldCenter(); }

// A node borrows the button, null gives it back. The returned button is hidden, as ResetParent
// restores its place but not its visibility.
void MainMenuHome::SetDailyParnet(Node* parent) {
    if (parent) return _mainMenuDaily.SetParent(*parent);
    _mainMenuDaily.SetActivation(false);
    _mainMenuDaily.ResetParent();
}

void MainMenuHome::OnLocalize() {
    _starTournament.Localize();
    _teamTournament.Localize();
}

// The tournament buttons stay hidden until an OnTournamentStateUpdate says that they are shown.
void MainMenuHome::RefreshPanel() {
    _starTournament.SetActivation(false);
    _teamTournament.SetActivation(false);
    _mainMenuDaily.SetActivation(false);
}

void MainMenuHome::StartShowingBanDialog() {
    Tasks().StartDelayTask(Bind(this, &MainMenuHome::ShowBanDialog), kBanDialogDelay);
}

// Runs after the delay, so the flag is read as it stands then. The lock is taken before the wait
// for the screen, which keeps taps out while it opens, and is released by the screen's onClose.
// The flag itself is cleared only through the callback given to Init.
Task<> MainMenuHome::ShowBanDialog() {
    if (!Service<IPlayerProfile>().ShowBanDialog()) co_return;
    auto& menu = Service<IMainMenuManagement>();
    menu.SetLockInput();
    const auto screen = co_await Screens().ShowAsync<IBanScreen>(
        IBanScreen::ScreenName, {.onClose = Bind(menu, &IMainMenuManagement::SetUnlockInput)});
    screen->Init(Bind(this, &MainMenuHome::ResetShowBanDialog));
}

void MainMenuHome::ResetShowBanDialog() { Service<IPlayerProfile>().SetShowBanDialog(false); }

// The bus delivers the type as a plain int, so an unknown value is possible and both callers test
// for null.
TeamTournamentUIItem* MainMenuHome::TournamentItem(int type) {
    switch (static_cast<ETournamentType>(type)) {
        case ETournamentType::Star: return &_starTournament;
        case ETournamentType::Team: return &_teamTournament;
        default: return nullptr;
    }
}

void MainMenuHome::TournamentStateUpdate(int type, bool isShown, int seconds) {
    auto* item = TournamentItem(type);
    if (!item) return;
    item->SetActivation(isShown);
    item->SetTimer(seconds);
    // Only the star tournament has a rate to refresh along with its state.
    if (item == &_starTournament) UpdateIcon(false);
}

void MainMenuHome::TournamentTimeUpdate(int type, int seconds) {
    if (auto* item = TournamentItem(type)) item->SetTimer(seconds);
}

void MainMenuHome::UpdateIcon(bool isShowHint) {
    _starTournament.SetRate(Service<IPlayerProfile>().StarTournamentRate());
    if (isShowHint) _starTournament.PlayHint();
}

bool MainMenuHome::InitializeEvents() {
    // False makes the repeating task in WaitForEventInitialize try again.
    if (Service<IVantoGameManager>().GameState() != EGameState::Home) return false;
    const auto events = Service<IGameEventManager>().Events();
    // The order of the two tests matters: an empty list returns before the flag is set, so a later
    // OnAllEventsLoaded can still bind the events. With a list, the first call sets the flag and
    // goes on, and later calls stop here.
    if (events.empty() || std::exchange(_isEventInitalized, true)) return true;

    auto& menu = Service<IMainMenuManagement>();
    menu.SetLockInput();
    for (IGameEventController* event : events) {
        for (const Ref<Node>& object : _gameEventObjects) {
            auto* widget = object->Get<IGameEventUI>();
            // Widgets and events are paired by type alone, so their order is free. An event
            // without a matching widget is passed over.
            if (!widget || widget->EventType() != event->Type()) continue;
            // One event that cannot be shown must neither hide the others nor leave the menu locked.
            Guarded([&] {
                widget->Initialize();
                event->SetUI(*widget);
            });
        }
    }
    menu.SetUnlockInput();
    return true;
}

void MainMenuHome::WaitForEventInitialize() {
    if (_isEventInitalized) return;
    // Tries once per interval and ends at the first true, which also comes when there are no
    // events to bind.
    Tasks().RepeadTaskByIntervalUntil(kEventBindingInterval, this, [this] { return InitializeEvents(); });
}

// Settles the streak against the unlock level of 25. A streak below 0 counts as switched off and
// takes its state from the unlock: at level 25 it is switched on. A streak of 0 or more is kept
// from level 25 on, but at level 24 it is reset.
void MainMenuHome::CheckCrownRush() {
    auto& profile = Service<IPlayerProfile>();
    const bool isUnlocked = profile.GetCurrentLevel() >= CROWN_RUSH_REQUIRE_LEVEL;
    _isCrownRushActive = isUnlocked;
    if (profile.CrownRushLevel() < 0) {
        profile.SetCrownRushState(isUnlocked);
    } else if (!isUnlocked) {
        profile.ResetCrownRushLevel(true);
    }
}

// Every win reported by the bus lengthens the streak by one; the level and the score play no part.
void MainMenuHome::CheckCrownRushState(int, uint32_t) { Service<IPlayerProfile>().AddCrownRushLevel(); }

}  // namespace yumbo
