/*
 * Shows the stars gathered towards the limit and switches to the ready face once they reach it.
 * CheckChestState draws whatever total it is handed, which during a flight is the profile's total
 * less the stars still to land. ResetStarChest sets that number, and each OnStarCollectedToChest
 * lowers it by one. Opening the chest takes the limit off the profile, and OnClaimChest then
 * redraws the widget.
 */
#include "menu/chests/MainMenuStarChest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/IAudioManager.h"
#include "gameflow/api/ITutorialManager.h"
#include "look/Text.h"
#include "market/api/IChestManager.h"
#include "market/api/RewardArt.h"
#include "market/chests/ChestBoxScreen.h"
#include "market/rewards/StarBurst.h"
#include "menu/chests/MainMenuClaimChest.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr int kFirstLevelShown = 3;
constexpr std::array kArrivalSounds{EClipName::StarsMoveToBox0, EClipName::StarsMoveToBox1, EClipName::StarsMoveToBox2};

int TotalStars() { return Service<IPlayerProfile>().TotalStars(); }
int StarLimit() { return Service<IChestManager>().StarRewardLimit(); }

}  // namespace

void MainMenuStarChest::Build(Node& node) {
    auto& chest = node.Add<MainMenuStarChest>();
    chest.LayOut(MenuSlots::kStarChest, kStarChestColor);
    look::Build(node, StarBurst(0.6f).Into(chest._particle));
}

void MainMenuStarChest::Initialization() {
    CheckChestState(TotalStars(), false);
    Events().ListenToEvent(ETypeEvent::OnClaimChest, Bind(this, &MainMenuStarChest::OnClaimChest));
    Events().ListenToEvent(ETypeEvent::OnStarCollectedToChest, Bind(this, &MainMenuStarChest::StartCollecedToChest));
    Events().ListenToEvent(ETypeEvent::OnQuitGamePlay, Bind(this, &MainMenuStarChest::SetWidgetActiveState));
    Events().ListenToEvent(ETypeEvent::OnRefreshProgress, Bind(this, &MainMenuStarChest::RefreshProgress));
    SetWidgetActiveState();
}

// The active face is itself the record of whether the chest is ready; there is no separate flag to
// keep in step.
bool MainMenuStarChest::IsChestReadyToOpen() const { return _readyToOpen->ActiveSelf(); }

// The chest may not have been on the page when the stars from before came in, as after the first level.
void MainMenuStarChest::ResetStarChest(int levelEarnStars) {
    _starCounter = 0;
    _levelStarsCach = levelEarnStars;
    // With 12 stars in the profile and 3 of them about to fly, this draws 9, and the arrivals then
    // draw 10, 11 and 12.
    CheckChestState(TotalStars() - levelEarnStars, false);
}

void MainMenuStarChest::SetInteraction(bool value) { _normal->Require<ui::Button>().SetInteractable(value); }

void MainMenuStarChest::CheckChestState(int totalStars, bool isEmitParticle) {
    if (totalStars >= StarLimit()) {
        // Stars that land after the chest has filled stop here, so the tutorial check runs once
        // for each time that the ready face comes up.
        if (IsChestReadyToOpen()) return;
        ShowReady(true);
        Service<ITutorialManager>().CheckForOpenChestTutorial();
        return;
    }
    ShowReady(false);
    if (isEmitParticle) _particle->Play();
    // The total is below the limit here, so the bar stays short of full. The cast keeps the
    // division from rounding down to zero.
    _progress->SetValue(static_cast<float>(totalStars) / StarLimit());
    _progressText->Set(look::Digits(fmt::format("{}/{}", totalStars, StarLimit())));
}

void MainMenuStarChest::StartCollecedToChest() {
    // The decrement comes first, so the star that has just landed already counts in the total
    // drawn.
    CheckChestState(TotalStars() - --_levelStarsCach, true);
    PlayStarSound();
}

// Successive stars step through the three sounds, and a fourth would start over. ResetStarChest
// goes back to the first.
void MainMenuStarChest::PlayStarSound() { PlaySound(kArrivalSounds[_starCounter++ % kArrivalSounds.size()]); }

void MainMenuStarChest::SetWidgetActiveState() {
    GetNode().SetActive(Service<IPlayerProfile>().GetCurrentLevel() >= kFirstLevelShown);
}

void MainMenuStarChest::OnClaimChest() { CheckChestState(TotalStars(), false); }

void MainMenuStarChest::RefreshProgress() {
    // Zero stars in flight means that the whole of the profile's total counts, even if some stars
    // had not landed.
    ResetStarChest(0);
    SetInteraction(true);
    SetWidgetActiveState();
    CheckChestState(TotalStars(), false);
}

Task<> MainMenuStarChest::OnChestClicked() {
    const auto screen = co_await Screens().ShowAsync<ChestBoxScreen>(ChestBoxScreen::NAMESCREEN);
    // With more stars than the limit the difference is negative, and the box is told 0 instead.
    screen->InitStarChest(std::max(0, StarLimit() - TotalStars()), {});
}

Task<> MainMenuStarChest::OnReadyToClaimClicked() {
    if (Screens().IsAnyScreenOpen()) co_return;
    const auto screen = co_await Screens().ShowAsync<MainMenuClaimChest>(MainMenuClaimChest::ScreenName);
    screen->SetType(EChestType::STAR);
    Events().BroadcastEvent(ETypeEvent::OnStarChestClickedToOpen);
    // Only the limit is taken, so stars beyond it count towards the next chest: with a limit of
    // 20, a total of 23 leaves 3.
    Service<IPlayerProfile>().AddStars(-StarLimit());
}

}  // namespace yumbo
