/*
 * Shows the chest of a full stage being opened and pays it out. SetChest draws the rewards and
 * keeps them, OnClaim grants that same set and reports it on the bus, and Leave closes the screen
 * before it calls back.
 */
#include "events/treasure_hunt/TreasureHuntOpenChestScreen.h"

#include "events/treasure_hunt/TreasureHuntData.h"
#include "events/treasure_hunt/TreasureHuntGameEventController.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "framework/screens/IUIManagement.h"
#include "player/api/IPlayerProfile.h"

namespace yumbo {
namespace {

constexpr int kSlotCount = 6;
constexpr float kFirstCardDelay = 1;

}  // namespace

TreasureHuntOpenChestScreen::TreasureHuntOpenChestScreen()
    : ChestOpeningScreen(SCREEN_NAME, kFirstCardDelay, LivesCount::Seconds) {}

void TreasureHuntOpenChestScreen::LayOut(TreasureHuntOpenChestScreen& screen) {
    screen.ChestOpeningScreen::LayOut(kSlotCount);
}

void TreasureHuntOpenChestScreen::SetChest(const TreasureHuntStage& stage, Callback<> doneCallBack) {
    SetChestColor(ChestColor(stage.ChestType));
    // Drawn just once and stored, since a second draw could pick other rewards than those shown.
    _rewards = stage.DrawRewards();
    _doneCallBack = std::move(doneCallBack);
}

void TreasureHuntOpenChestScreen::OnClaim() {
    // The hunt may be gone by now; the rewards are paid all the same.
    if (const auto hunt = TreasureHuntGameEventController::Find()) hunt->NoteChestClaim(_rewards);
    auto& profile = Service<IPlayerProfile>();
    for (const Reward& reward : _rewards) profile.ClaimReward(reward, "Event_TreasureHunt", "ChestReward", true);
    // Queued after the loop, so one save covers all the rewards.
    profile.QueueGameDataSave();
    Events().BroadcastEvent(ETypeEvent::OnTreasueHuntClaimChest, _rewards);
}

Task<> TreasureHuntOpenChestScreen::Leave() {
    co_await Close();
    Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
    // The member is emptied before the call, so the callback cannot run a second time.
    std::exchange(_doneCallBack, {})();
}

}  // namespace yumbo
