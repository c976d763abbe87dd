/*
 * Fills the chest-opening screen with the contents of one of the two chests and pays them out when
 * the player claims. SetType has to run before OnClaim, since it fetches the rewards that OnClaim
 * walks through. Claiming queues a save and broadcasts OnClaimChest, to which both chest widgets
 * listen. OnClaimChestDone closes the screen, has the coin count redrawn and ends a running
 * tutorial.
 */
#include "menu/chests/MainMenuClaimChest.h"

#include "engine/core/Local.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "gameflow/api/ITutorialManager.h"
#include "gameflow/api/ReportCurrency.h"
#include "gameflow/api/TutorialSignals.h"
#include "market/api/IChestManager.h"
#include "market/api/RewardArt.h"
#include "market/rewards/RewardStock.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr int kSlotCount = 3;

// Lives go to the hearts and the rest into the stock. OnClaim reports a reward only if this
// returns true.
bool Grant(IPlayerProfile& profile, const Reward& reward) {
    if (reward.RewardType != RewardType::Life) return AddToStock(profile, reward.RewardType, reward.RewardCount);
    profile.AddHeart(reward.RewardCount);
    return true;
}

}  // namespace

void MainMenuClaimChest::LayOut(MainMenuClaimChest& screen) { screen.ChestOpeningScreen::LayOut(kSlotCount); }

void MainMenuClaimChest::SetType(EChestType chestType) {
    auto& chests = Service<IChestManager>();
    const bool isStarChest = chestType == EChestType::STAR;
    _rewards = isStarChest ? chests.GetStarChestRewards() : chests.GetLevelChestRewardsForLevel();
    SetChestColor(isStarChest ? kStarChestColor : kLevelChestColor);
}

void MainMenuClaimChest::OnClaim() {
    auto& profile = Service<IPlayerProfile>();
    for (const Reward& reward : _rewards) {
        if (!Grant(profile, reward)) continue;
        ReportCurrency(reward.Name(), reward.RewardCount, "Loot", "Chest");
    }
    // One save after the loop covers the whole chest.
    profile.QueueGameDataSave();
    Events().BroadcastEvent(ETypeEvent::OnClaimChest);
}

void MainMenuClaimChest::OnClaimChestDone() {
    Close();
    Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
    // The callback is taken out before it runs, so it fires once, and one that it sets for later
    // is not wiped.
    if (Service<ITutorialManager>().IsTutorialRuning()) std::exchange(Local<TutorialSignals>().OnTutorialDone, {})();
}

}  // namespace yumbo
