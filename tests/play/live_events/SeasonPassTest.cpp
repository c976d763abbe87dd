/*
 * Drives the season pass from two sides: taps and won levels go through the running game, while
 * credited wins and direct claims go straight to the event's controller. The checks then read the
 * player's stock, the controller's progress record and the texts and buttons on screen. Restarts,
 * kills, clock skips, store faults and server syncs come between an action and its check, to show
 * what outlasts them. The event has to be launched before the controller is looked up.
 */
#include "engine/core/Local.h"
#include "events/season_pass/SeasonPassGameEventController.h"
#include "gameflow/api/IHeartManager.h"
#include "play/live_events/ClaimStates.h"
#include "play/live_events/LiveEventTest.h"
#include "player/api/IRefreshProgress.h"
#include "standins/store/TestStore.h"

namespace yumbo {
namespace {

using testing::ElementsAre;

constexpr int kLevel = 35;

class SeasonPassTest : public LiveEventTest {
protected:
    // Looks the controller up at each call, so no reference is held across a restart. The result
    // of Find is dereferenced unchecked, so the event has to exist by then.
    static SeasonPassGameEventController& Pass() { return *SeasonPassGameEventController::Find(); }
    static void CreditWins(int wins) {
        for (int i = 0; i < wins; ++i) Pass().SaveProgressData(true);
    }

    void BuyPass() {
        Tap("SeasonPassScreen/Activate");
        Pay("SeasonPassActivateScreen/Buy");
    }
};

TEST_F(SeasonPassTest, AWinFillsAStageWhoseRewardIsPaidOnceAndSurvivesAKill) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    const int rockets = Stock("Rocket");
    Tap("MainMenu/SeasonPass");
    Tap("SeasonPassScreen/Free0");
    EXPECT_EQ(Stock("Rocket"), rockets + 1);
    EXPECT_FALSE(game->CanTap("SeasonPassScreen/Free1"));
    Tap("SeasonPassScreen/Close");

    Win();
    game->WaitUntil([] { return Shows("+1"); }, "the point", 20);
    WaitForPopup("SeasonPassScreen");
    game->Wait(0.4);
    EXPECT_TRUE(Shows("1 /1"));
    // The popup holds the player until the waiting reward is taken. Close works again after the
    // claim.
    EXPECT_FALSE(game->CanTap("SeasonPassScreen/Close"));
    const int ovens = Stock("Oven");
    Tap("SeasonPassScreen/Free1");
    EXPECT_TRUE(Shows("0 /2"));
    // The tap has just claimed this reward, so the second claim must pay nothing. The stock after
    // the restart is checked for a single extra oven.
    Pass().ClaimReward(1, true);
    Tap("SeasonPassScreen/Close");
    ExpectMenuBack();

    Restart();
    EXPECT_EQ(Stock("Oven"), ovens + 1);
    EXPECT_EQ(Pass().Progress().GetFreeRewardState(1), RewardState::Claimed);

    // The first win filled stage 1, which asks for one point. Stage 2 asks for two, so this win
    // shows 1/2.
    Win();
    ExpectMenuBack();
    EXPECT_TRUE(Shows("1/2"));
}

TEST_F(SeasonPassTest, AKillDuringAClaimNeitherLosesNorDoublesIt) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    Profile().SaveGameData();
    const int rockets = Stock("Rocket");
    const ClaimStates states("SeasonPass", [] { Pass().ClaimReward(0, true); });

    for (const ClaimStates::State state : ClaimStates::kAll) {
        game->Restart(Driver::Exit::Kill, [&] { states.Restore(state); });
        game->ReachHome();
        // Unclaimed is the one state in which the reward must still be waiting. In each other
        // state the rocket has to be there once and the record has to agree, so 5 rockets before
        // the claim mean 6 after the restart.
        const bool isClaimed = state != ClaimStates::Unclaimed;
        EXPECT_EQ(Stock("Rocket"), rockets + (isClaimed ? 1 : 0)) << state;
        EXPECT_EQ(Pass().Progress().GetFreeRewardState(0), isClaimed ? RewardState::Claimed : RewardState::ReadyToClaim)
            << state;
    }
}

TEST_F(SeasonPassTest, TheBoughtPassRaisesLivesOpensItsRewardsAndSurvivesAnOfflineRestart) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    CreditWins(1);
    Tap("MainMenu/SeasonPass");
    // A locked pass reward only shakes, but the opening stage's one is the pass itself.
    Tap("SeasonPassScreen/Pass1");
    EXPECT_EQ(TopScreen(), "SeasonPassScreen");
    Tap("SeasonPassScreen/Pass0");
    Pay("SeasonPassActivateScreen/Buy", "TestStoreCancel");
    EXPECT_EQ(TopScreen(), "SeasonPassActivateScreen");
    Pay("SeasonPassActivateScreen/Buy");
    EXPECT_THAT(game->OpenScreens(), ElementsAre("SeasonPassScreen", "SeasonPassSuccessScreen"));
    EXPECT_TRUE(Profile().IsSeasonPassActive());

    RestartOffline();
    EXPECT_EQ(Service<IHeartManager>().MaxHeartCount(), 8);
    const int cubes = Stock("Cube");
    Tap("MainMenu/SeasonPass");
    EXPECT_FALSE(game->CanTap("SeasonPassScreen/Activate"));
    // The reward that stayed locked before the purchase now pays, as the credited win had already
    // reached its stage.
    Tap("SeasonPassScreen/Pass1");
    EXPECT_EQ(Stock("Cube"), cubes + 3);
}

TEST_F(SeasonPassTest, OnlyAWinInTheActiveWindowEarnsAPoint) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    Pass().SaveProgressData(false);
    Pass().SaveProgressData(std::nullopt);
    EXPECT_EQ(Pass().Progress().Progress, 0);
    CreditWins(1);
    EXPECT_EQ(Pass().Progress().Progress, 1);
    // Skips by the time left and not by a fixed span, so the clock lands on the end of the event
    // however long the steps before took. The point earned earlier has to stay.
    game->Clock().Skip(Pass().Data().EndTime - DateTime::UtcNow());
    CreditWins(1);
    EXPECT_EQ(Pass().Progress().Progress, 1);
}

TEST_F(SeasonPassTest, WithoutAStoreThePassIsExplainedAndNotSold) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    Local<TestStoreFaults>().isUnavailable = true;
    Tap("MainMenu/SeasonPass");
    Tap("SeasonPassScreen/Activate");
    Tap("SeasonPassActivateScreen/Buy");
    EXPECT_TRUE(Shows("There is no store"));
    EXPECT_FALSE(Pass().IsPurchased());
    EXPECT_FALSE(Profile().IsSeasonPassActive());
}

TEST_F(SeasonPassTest, AnInterruptedPaymentActivatesThePassAtTheNextStart) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    Tap("MainMenu/SeasonPass");
    Local<TestStoreFaults>().isInterrupted = true;
    BuyPass();
    ASSERT_FALSE(Pass().IsPurchased());

    Restart();
    const auto sync = Service<IRefreshProgress>().WaitForSyncingGameData();
    // Waits for both, since a finished sync alone does not show that the pass was activated.
    game->WaitUntil([&] { return sync.IsDone() && Profile().IsSeasonPassActive(); }, "the pass", 20);
    EXPECT_TRUE(Pass().IsPurchased());
    // No win is recorded in this test, so the single change in the record comes from the
    // activation.
    EXPECT_EQ(Pass().Progress().Progress, 1);
}

TEST_F(SeasonPassTest, TheLastStageOffersTheGrandPrizeOffline) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    Tap("MainMenu/SeasonPass");
    BuyPass();
    while (Pass().Progress().CurrentStage < 30 || Pass().Progress().CurrentPoint < 49) CreditWins(1);
    // The credited wins stop at stage 30 with 49 points, one short of the end. The win played
    // after the restart is therefore the one that opens the grand prize, and it does so without a
    // server.
    RestartOffline();

    Win();
    WaitForPopup("SeasonPassScreen");
    const uint32_t coins = Profile().CoinCount();
    Tap("SeasonPassScreen/GrandPrize");
    EXPECT_EQ(Profile().CoinCount(), coins + 500);
    EXPECT_EQ(Pass().Progress().GrandPrizeState, RewardState::Claimed);
    TapAndSettle("ChestRewardScreen/Open");
    game->WaitUntil([] { return Shows("+500"); }, "the coins to come out first", 2.5);
    // The chest covers the popup, which must not hand the menu back yet.
    game->ReachHome();
    ExpectMenuBack();

    const int changes = Pass().Progress().Progress;
    CreditWins(1);
    EXPECT_EQ(Pass().Progress().Progress, changes);
}

TEST_F(SeasonPassTest, TheWidgetFollowsTheWindowsAndTheEndHandsTheMenuBack) {
    LaunchWith({{"SeasonPass", EventPhase::Preview}}, kLevel);
    const auto skipTo = [&](DateTime moment) {
        game->Clock().Skip(moment - DateTime::UtcNow());
        game->Wait(2);
    };
    EXPECT_TRUE(Shows("Coming soon"));
    EXPECT_FALSE(game->CanTap("MainMenu/SeasonPass"));
    CreditWins(1);
    EXPECT_EQ(Pass().Progress().Progress, 0);

    skipTo(Pass().Data().StartTime);
    EXPECT_TRUE(game->CanTap("MainMenu/SeasonPass"));
    Win();
    WaitForPopup("SeasonPassScreen");
    skipTo(Pass().Data().EndTime);
    EXPECT_NE(TopScreen(), "SeasonPassScreen");
    ExpectMenuBack();
    Tap("MainMenu/SeasonPass");
    Tap("SeasonPassFinishedScreen/Continue");

    skipTo(Pass().Data().ExpireTime);
    EXPECT_FALSE(game->CanTap("MainMenu/SeasonPass"));
}

TEST_F(SeasonPassTest, ASyncAnswerDoesNotUndoAClaimMadeMeanwhile) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    const auto sync = Service<IGameEventManager>().SyncProgressData();
    // Claims while the sync is under way, so its answer may still describe the time before the
    // claim. It must not overwrite the newer record.
    Pass().ClaimReward(0, true);
    game->WaitUntil([&] { return sync.IsDone(); }, "the sync");
    EXPECT_EQ(Pass().Progress().GetFreeRewardState(0), RewardState::Claimed);
}

TEST_F(SeasonPassTest, TheServerRestoresClearedProgress) {
    LaunchWith({{"SeasonPass"}}, kLevel);
    const auto sync = [&] {
        const auto task = Service<IGameEventManager>().SyncProgressData();
        game->WaitUntil([&] { return task.IsDone(); }, "the sync");
    };
    // Stage 1 takes one point and stage 2 takes two, so four wins leave 4 - 1 - 2 = 1 point in
    // stage 3, which the gauge shows as 1/3.
    CreditWins(4);
    Pass().ClaimReward(1, true);
    sync();
    Service<IGameEventManager>().ClearProgressData();
    ASSERT_EQ(Pass().Progress().CurrentStage, 1);
    sync();
    EXPECT_TRUE(Shows("1/3"));
    EXPECT_EQ(Pass().Progress().GetFreeRewardState(1), RewardState::Claimed);
    EXPECT_EQ(Pass().Progress().GetFreeRewardState(2), RewardState::ReadyToClaim);
}

TEST_F(SeasonPassTest, MissingRewardsAndADamagedRecordDoNoHarm) {
    LaunchWith({}, kLevel);
    ServerChoice::Controls().ServeEvents(
        R"([{"Name": "SeasonPass", "Id": "a", "EndTime": "2030-01-01", "ExpireTime": "2030-01-02",
        "Stages": [{}, {"RequirementPoint": 1, "FreeReward": null}, {"RequirementPoint": 2}]}])");
    Restart();
    // Spoils a copy of the record: stage 0 instead of the first one to be played, and a list of
    // one reward state for three stages. The win still has to end at stage 2, as it would from a
    // sound record.
    SeasonPassProgressData damaged = Pass().Progress();
    damaged.CurrentStage = 0;
    damaged.RewardsState = R"({"FreeRewardsState": [2]})";
    Pass().SetProgressData(damaged);

    Win();
    WaitForPopup("SeasonPassScreen");
    Tap("SeasonPassScreen/Close");
    EXPECT_EQ(Pass().Progress().CurrentStage, 2);
    ExpectMenuBack();
}

}  // namespace
}  // namespace yumbo
