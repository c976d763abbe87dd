/*
 * Orders a chest's rewards and hands them to the shared opening sequence, which deals them in that
 * order. `SetChest` expects `_rewards` to be empty, as a reset leaves it, because it appends.
 */
#include "market/chests/ChestRewardScreen.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/events/IEventManager.h"
#include "framework/screens/IUIManagement.h"

namespace yumbo {
namespace {

constexpr int kSlotCount = 5;
constexpr float kFirstCardDelay = 1;

}  // namespace

ChestRewardScreen::ChestRewardScreen() : ChestOpeningScreen(ScreenName, kFirstCardDelay, LivesCount::Seconds) {}

void ChestRewardScreen::LayOut(ChestRewardScreen& screen) { screen.ChestOpeningScreen::LayOut(kSlotCount); }

void ChestRewardScreen::Initialization() { SetIsDestroy(true); }

void ChestRewardScreen::SetChest(std::vector<Reward> rewards) {
    // Copies the entry before erasing it, since erasing invalidates the iterator.
    const auto take = [&](auto place) {
        _rewards.push_back(*place);
        rewards.erase(place);
    };
    // Finds the first coin entry; any further ones are drawn at random with the rest.
    const auto coins = std::ranges::find(rewards, RewardType::Coin, &Reward::RewardType);
    _haveCoinReward = coins != rewards.end();
    if (_haveCoinReward) take(coins);
    while (!rewards.empty()) take(rewards.begin() + Random::Index(rewards.size()));
}

// A lone card, and a lone card in the upper row, go to the middle.
size_t ChestRewardScreen::SlotOf(size_t rewardIndex) const {
    // Slot 1 is the middle of the lower row and slot 4 that of the upper. Of four rewards, the
    // last goes to slot 4 instead of 3; five use slots 0 to 4 as they come.
    if (_rewards.size() == 1) return 1;
    return _rewards.size() == 4 && rewardIndex == 3 ? 4 : rewardIndex;
}

void ChestRewardScreen::OnClaimChestDone() {
    if (_haveCoinReward) Events().BroadcastEvent(ETypeEvent::UpdateCoinCountInHeader);
    Close();
}

}  // namespace yumbo
