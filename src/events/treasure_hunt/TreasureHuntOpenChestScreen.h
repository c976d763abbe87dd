// Opens the chest of a full stage. Claim grants and saves its rewards, and tells the hunt.
#pragma once

#include "market/chests/ChestOpeningScreen.h"

namespace yumbo {

struct TreasureHuntStage;

class TreasureHuntOpenChestScreen final : public ChestOpeningScreen {
public:
    static constexpr const char* SCREEN_NAME = "TreasureHuntOpenChestScreen";

    TreasureHuntOpenChestScreen();
    static void LayOut(TreasureHuntOpenChestScreen& screen);

    // The callback is called once, when the screen has closed after the claim.
    void SetChest(const TreasureHuntStage& stage, Callback<> doneCallBack);

private:
    size_t SlotOf(size_t rewardIndex) const override { return _rewards.size() == 1 ? 1 : rewardIndex; }
    void OnClaim() override;
    void OnClaimChestDone() override { Leave(); }
    Task<> Leave();

    Callback<> _doneCallBack;
};

}  // namespace yumbo
