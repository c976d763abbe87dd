#include "events/treasure_hunt/TreasureHuntGameEventController.h"
#include "play/live_events/LiveEventTest.h"

namespace yumbo {
namespace {

class TreasureHuntTest : public LiveEventTest {
protected:
    static TreasureHuntGameEventController& Hunt() { return *TreasureHuntGameEventController::Find(); }

    void OpenChest() {
        Tap("TreasureHuntScreen/Claim");
        Tap("TreasureHuntOpenChestScreen/Open");
        Tap("TreasureHuntOpenChestScreen/Claim");
    }
};

TEST_F(TreasureHuntTest, TwoWinsOpenAChestAndAWinAfterALossPaysLess) {
    LaunchWith({{"TreasureHunt"}}, 22);
    Win();
    game->WaitUntil([] { return Shows("+5"); }, "the compasses", 10);
    ExpectMenuBack();
    Win();
    WaitForPopup("TreasureHuntScreen");
    game->Wait(1);

    // The explanation must not let the home page go on.
    Tap("TreasureHuntScreen/Info");
    Tap("TreasureHuntTutorialScreen/TapToContinue");
    const uint32_t coins = Profile().CoinCount();
    OpenChest();
    ExpectMenuBack();
    Restart();
    EXPECT_EQ(Profile().CoinCount(), coins + 20);
    EXPECT_TRUE(Shows("0/30"));

    GiveUp();
    Win();
    game->WaitUntil([] { return Shows("+3"); }, "the compasses", 10);
    ExpectMenuBack();
    EXPECT_EQ(Hunt().CalculateAllPointGained(), 13);
}

TEST_F(TreasureHuntTest, CompassesCarryOverUntilTheLastChestEndsTheHunt) {
    LaunchWith({{"TreasureHunt"}}, 22);
    for (int i = 0; i < 4; ++i) Hunt().SaveProgressData(false);
    Hunt().SaveProgressData(true);
    EXPECT_EQ(Hunt().LastPointGained(), 1);
    for (int i = 0; i < 20; ++i) Hunt().SaveProgressData(true);

    for (int chest = 0; chest < 3; ++chest) {
        Tap("MainMenu/TreasureHunt");
        OpenChest();
        ExpectMenuBack();
        EXPECT_FALSE(Hunt().IsChestReady());
        Hunt().SaveProgressData(true);
    }
    EXPECT_TRUE(Hunt().Progress().ProgressComplete);
    EXPECT_EQ(Hunt().CalculateAllPointGained(), 111);
    Tap("MainMenu/TreasureHunt");
    EXPECT_TRUE(Shows("every treasure") && Shows("Finished"));
}

TEST_F(TreasureHuntTest, ItFollowsItsWindowsAndHandsTheMenuBackWhenItExpiresOnScreen) {
    LaunchWith({{"TreasureHunt", EventPhase::Preview}}, 22);
    EXPECT_FALSE(game->CanTap("MainMenu/TreasureHunt"));
    game->Clock().Skip(Hunt().GetTimeUntilStart(DateTime::UtcNow()));
    game->Wait(1);
    EXPECT_TRUE(game->CanTap("MainMenu/TreasureHunt"));

    Hunt().SaveProgressData(true);
    Win();
    WaitForPopup("TreasureHuntScreen");
    game->Clock().Skip(Hunt().GetTimeUntilActive(DateTime::UtcNow()));
    game->Wait(4);
    EXPECT_TRUE(Shows("This hunt is over"));
    EXPECT_TRUE(game->CanTap("TreasureHuntScreen/Claim"));

    game->Clock().Skip(Hunt().GetTimeUntilExpire(DateTime::UtcNow()));
    game->Wait(2);
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
    EXPECT_FALSE(game->CanTap("MainMenu/TreasureHunt"));
}

TEST_F(TreasureHuntTest, AChestDealsCoinsFirstAndNoMoreThanItsPoolHolds) {
    Launch();
    const Reward coins{RewardType::Coin, 20};
    const Reward bomb{RewardType::Bomb, 1};
    const TreasureHuntStage stage{.RewardCount = 5, .Rewards = {bomb, {RewardType::Oven, 0}, coins}};
    EXPECT_EQ(stage.DrawRewards(), (std::vector{coins, bomb}));
}

// A stage that the event does not have, as a server might send.
TEST_F(TreasureHuntTest, AStageThatCannotBeShownLeavesTheHomePageFree) {
    ExpectError("_M_range_check");
    LaunchWith({{"TreasureHunt"}}, 22);
    auto sent = dynamic_cast<const TreasureHuntProgressData&>(*Hunt().GetProgressData());
    sent.CurrentStage = std::numeric_limits<int>::min();
    sent.Progress = std::numeric_limits<int>::max();
    Hunt().SetProgressData(sent);
    Restart();
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
}

}  // namespace
}  // namespace yumbo
