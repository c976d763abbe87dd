/*
 * Shows how far off the next level chest is, or that one is ready, and opens it on a tap.
 * UpdateChestStatus picks the face and runs at the start and again on the events that can change
 * the answer. A ready chest comes first, then the league, where both faces are hidden, and
 * otherwise the progress towards the next chest level.
 */
#include "menu/chests/MainMenuFoodChest.h"

#include "engine/ui/Slider.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/popups/LevelNames.h"
#include "look/Text.h"
#include "market/api/IChestManager.h"
#include "market/api/RewardArt.h"
#include "market/chests/ChestBoxScreen.h"
#include "menu/chests/MainMenuClaimChest.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {

void MainMenuFoodChest::Build(Node& node) {
    node.Add<MainMenuFoodChest>().LayOut(MenuSlots::kLevelChest, kLevelChestColor);
}

void MainMenuFoodChest::Initialization() {
    using enum ETypeEvent;
    for (ETypeEvent event : {OnPlayButtonUpdateInMainMenu, OnClaimChest, OnGameStart, OnLeagueUnlock}) {
        Events().ListenToEvent(event, Bind(this, &MainMenuFoodChest::UpdateChestStatus));
    }
    Events().ListenToEvent(OnRefreshProgress, Bind(this, &MainMenuFoodChest::ShowNextChestLevel));
    UpdateChestStatus();
}

void MainMenuFoodChest::UpdateChestStatus() {
    if (Service<IChestManager>().IsChestReadyToOpen()) {
        // The ready face is switched on only in place of the normal one, so events that come while
        // it is up do not start it again.
        if (_normal->ActiveSelf()) ShowReady(true);
    } else if (IsPlayerInLeague()) {
        _normal->SetActive(false);
        _readyToOpen->SetActive(false);
    } else {
        ShowNextChestLevel();
    }
}

void MainMenuFoodChest::ShowNextChestLevel() {
    const int chestLevel = Service<IChestManager>().NextFoodChestLevel();
    const int levelsToGo = chestLevel - Service<IPlayerProfile>().GetCurrentLevel();
    ShowReady(false);
    _progressText->Set(look::Format("ChestLevel", chestLevel));
    // The bar is empty with kLevelsPerChest levels to go and full with none. If a chest took 10
    // levels, 3 to go would give 0.7. Without the cast, whole-number division would lose the
    // fraction.
    _progress->SetValue(1 - static_cast<float>(levelsToGo) / IChestManager::kLevelsPerChest);
}

Task<> MainMenuFoodChest::OnChestClicked() {
    const auto screen = co_await Screens().ShowAsync<ChestBoxScreen>(ChestBoxScreen::NAMESCREEN);
    screen->InitFoodChest(Service<IChestManager>().NextFoodChestLevel(), {});
}

Task<> MainMenuFoodChest::OnReadyToClaimClicked() {
    // A tap while any screen is open ends here, before the chest is spent.
    if (Screens().IsAnyScreenOpen()) co_return;
    Events().BroadcastEvent(ETypeEvent::OnLevelChestClickedToOpen);
    const auto screen = co_await Screens().ShowAsync<MainMenuClaimChest>(MainMenuClaimChest::ScreenName);
    Service<IChestManager>().UseLevelChest();
    screen->SetType(EChestType::FOOD);
}

}  // namespace yumbo
