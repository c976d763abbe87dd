// What the home page shows when the player comes back from a won level. Each step calls back when it is over.
#include "engine/core/Local.h"
#include "events/api/IGameEventManager.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "framework/utility/SequenceManager.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/api/TutorialSignals.h"
#include "market/api/IChestManager.h"
#include "menu/api/IEpisodeHandler.h"
#include "menu/api/IMainMenuManagement.h"
#include "menu/home/MainMenuHome.h"
#include "menu/home/MainMenuPlayButton.h"
#include "player/api/IPlayerProfile.h"
#include "presentation/api/IPowerUpManager.h"

namespace yumbo {
namespace {

// The star chest is not on the page yet after the first win.
constexpr int kLevelWithoutStarChest = 2;
// Streaks of 0, 1 and 2 get the crown screen in the show-up; from 3 on the step is passed over.
constexpr int kLastAnnouncedCrown = 2;

// If the next tutorial waits for this trigger, starts it and leaves it the continuation.
bool HandOverToTutorial(ETypeEvent trigger, const Callback<>& doneCallBack) {
    // False means that nothing was started and the caller still has to run the continuation. After
    // true it belongs to the tutorial, and the caller must not run it as well.
    if (Service<ITutorialManager>().GetTutorialEventTrigger() != trigger) return false;
    Events().BroadcastEvent(trigger);
    Local<TutorialSignals>().OnTutorialDone = doneCallBack;
    return true;
}

}  // namespace

void MainMenuHome::MainManuShowUp() {
    auto& menu = Service<IMainMenuManagement>();
    // Clears locks left over from before, even when there is no win to show. It has to precede
    // SetLockInput, or it would undo the lock that covers the chain.
    menu.ResetInputLock();
    if (!_isLevelWin) return;
    menu.SetLockInput();
    // Each step receives a callback and the next one waits for it. A step that never called back
    // would leave input locked, since only FinishShowUp unlocks it.
    SequenceManager()
        .AddSequence(Bind(this, &MainMenuHome::ShowStarsAnimation))
        .AddSequence(Bind(this, &MainMenuHome::StartShowEventsEffect))
        .AddSequence(Bind(this, &MainMenuHome::ShowNewPowerUpScreen))
        .AddSequence(Bind(this, &MainMenuHome::ShowEpisodeUnlock))
        .AddSequence(Bind(this, &MainMenuHome::ShowPlayButtonAnimate))
        .AddSequence(Bind(this, &MainMenuHome::ShowCrownRush))
        .AddSequence(Bind(this, &MainMenuHome::StartShowEventsPopup))
        .AddSequence(Bind(this, &MainMenuHome::ShowLastTutorial))
        .AddSequence(Bind(this, &MainMenuHome::StartShowEventsTutorial))
        .AddSequence(Bind(_nameRequest, &NameRequest::ShowInputNamePopUp))
        .OnComplete(Bind(this, &MainMenuHome::FinishShowUp))
        .Start();
}

// Input is released before the sync, so the player does not wait for it. Clearing the win flag
// keeps the next OnMainMenuShowUp from running the chain again.
Task<> MainMenuHome::FinishShowUp() {
    Service<IMainMenuManagement>().SetUnlockInput();
    Events().BroadcastEvent(ETypeEvent::OnAllShowGroupsDone);
    _isLevelWin = false;
    co_await Service<IGameEventManager>().SyncProgressData();
}

void MainMenuHome::AddStarSimulation() {
    // The stars are added first because ShowStarsAnimation skips the flight when there are none,
    // and the win flag is set because MainManuShowUp returns early without it.
    Service<IChestManager>().AddLevelStar(3);
    OnWinLevel();
    MainManuShowUp();
}

void MainMenuHome::ShowStarsAnimation(Callback<> doneCallBack) {
    auto& chests = Service<IChestManager>();
    // Without a chest to fly to, or without stars, the step resets the earned stars and ends at
    // once.
    if (Service<IPlayerProfile>().GetCurrentLevel() == kLevelWithoutStarChest || !chests.HasLevelStars()) {
        chests.ResetEarnStars();
        return doneCallBack();
    }
    auto* starChest = _mainMenuStarChest->Get<IStarChestWidget>();
    auto* flight = _starAnimationEvents->Get<IStarFlight>();
    // When a widget is absent or the chest is already full enough to open, no stars fly, but the
    // level chest is still checked.
    if (!starChest || !flight || starChest->IsChestReadyToOpen()) {
        chests.ChecklLevelChestState();
        return doneCallBack();
    }

    const int stars = chests.LevelEarnedStars();
    starChest->ResetStarChest(stars);
    // The flight gets an empty callback here because the tutorial already holds the continuation.
    // Passing it to both would start the next step twice.
    if (HandOverToTutorial(ETypeEvent::OnStarTutorial, doneCallBack)) return flight->ShowStarAnimation(stars, {});
    flight->ShowStarAnimation(stars, doneCallBack);
    chests.ChecklLevelChestState();
}

void MainMenuHome::StartShowEventsEffect(Callback<> doneCallBack) {
    _eventShowGroups.Show(Service<IGameEventManager>(), ShowGroupType::EventsEffect, doneCallBack);
}

// The callback goes to the manager, and a false answer means that it will not be used, so it is
// run here. Exactly one side may run it.
Task<> MainMenuHome::ShowNewPowerUpScreen(Callback<> doneCallBack) {
    if (!co_await Service<IPowerUpManager>().CheckToShowPowerupUnlock(doneCallBack)) doneCallBack();
}

// The same bargain as with the power-ups: the handler keeps the callback if it returns true,
// otherwise the chain goes on from here.
void MainMenuHome::ShowEpisodeUnlock(Callback<> doneCallBack) {
    if (!Service<IEpisodeHandler>().CheckForEpisodeUnlock(doneCallBack)) doneCallBack();
}

void MainMenuHome::ShowPlayButtonAnimate(Callback<> doneCallBack) {
    _playButton->PlayUpdateLevelNumberAnimation(doneCallBack);
}

void MainMenuHome::ShowCrownRush(Callback<> doneCallBack) {
    const int crowns = Service<IPlayerProfile>().CrownRushLevel();
    if (crowns < 0 || crowns > kLastAnnouncedCrown) return doneCallBack();
    // Brings _isCrownRushActive up to date with the level the player has now, before it is tested.
    CheckCrownRush();
    if (!_isCrownRushActive) return doneCallBack();
    Screens().ShowAsync("CrownRushScreen", {.onClose = doneCallBack});
}

void MainMenuHome::StartShowEventsPopup(Callback<> doneCallBack) {
    _eventShowGroups.Show(Service<IGameEventManager>(), ShowGroupType::EventsPopup, doneCallBack);
}

// When the tutorial takes over, the chain pauses until it is done; otherwise the step is empty.
void MainMenuHome::ShowLastTutorial(Callback<> doneCallBack) {
    if (!HandOverToTutorial(ETypeEvent::OnLastTutorial, doneCallBack)) doneCallBack();
}

void MainMenuHome::StartShowEventsTutorial(Callback<> doneCallBack) {
    _eventShowGroups.Show(Service<IGameEventManager>(), ShowGroupType::EventsTutorial, doneCallBack);
}

}  // namespace yumbo
