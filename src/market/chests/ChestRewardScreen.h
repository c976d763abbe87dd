// Shows what a live event's chest held. The chest's controller has granted it already, so leaving early costs nothing.
#pragma once

#include "market/chests/ChestOpeningScreen.h"

namespace yumbo {

class ChestRewardScreen final : public ChestOpeningScreen {
public:
    static constexpr const char* ScreenName = "ChestRewardScreen";
    static void LayOut(ChestRewardScreen& screen);

    ChestRewardScreen();
    void Initialization() override;
    // Coins come out first, and the rest in any order.
    void SetChest(std::vector<Reward> rewards);

private:
    size_t SlotOf(size_t rewardIndex) const override;
    void OnClaimChestDone() override;

    bool _haveCoinReward = false;
};

}  // namespace yumbo
