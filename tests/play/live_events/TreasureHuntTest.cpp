/*
 * Plays the treasure hunt, where wins earn compasses, compasses fill a chest and an opened chest
 * leads to the next stage. Some tests play levels to see the popup and the home page, others feed
 * results straight into the controller to reach a stage quickly. The number of tries on a level
 * sets what its win pays, so the order of losses and wins matters. Damaged and extreme records are
 * put in through the controller, and the hunt must still be readable and the menu free.
 */
#include <limits>

#include "engine/ui/Inspect.h"
#include "events/api/IAchievementController.h"
#include "events/treasure_hunt/TreasureHuntGameEventController.h"
#include "play/live_events/ClaimStates.h"
#include "play/live_events/LiveEventTest.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

class TreasureHuntTest : public LiveEventTest {
protected:
    static TreasureHuntGameEventController& Hunt() { return *TreasureHuntGameEventController::Find(); }

    // Needs the hunt's screen open with a full chest, because Claim is the first of its three
    // taps.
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
    EXPECT_EQ(Hunt().CurrentStage(), 1);
    EXPECT_TRUE(Shows("Open"));

    // The loss lowers the next win from 5 compasses to 3, so the total is 5 + 5 + 3 = 13. Opening
    // the chest takes nothing off this total.
    GiveUp();
    Win();
    game->WaitUntil([] { return Shows("+3"); }, "the compasses", 10);
    ExpectMenuBack();
    EXPECT_EQ(Hunt().CalculateAllPointGained(), 13);
}

TEST_F(TreasureHuntTest, CompassesCarryOverUntilTheLastChestEndsTheHunt) {
    LaunchWith({{"TreasureHunt"}}, 22);
    // Four losses bring the pay of the next win down to one compass, but not to zero.
    for (int i = 0; i < 4; ++i) Hunt().SaveProgressData(false);
    Hunt().SaveProgressData(true);
    EXPECT_EQ(Hunt().LastPointGained(), 1);
    // Twenty wins at 5 compasses bring the total from 1 to 101. The wins after the first and
    // second chest add 5 each, which makes 111. The win after the third adds nothing, as the hunt
    // is complete by then. No chest is ready right after an opening, however many compasses are
    // carried over.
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

TEST_F(TreasureHuntTest, SavedCountsAtTheTopOfTheirRangeStayThere) {
    LaunchWith({{"TreasureHunt"}}, 22);
    constexpr int kMost = std::numeric_limits<int>::max();
    TreasureHuntProgressData progress = Hunt().Progress();
    // One more step on any of these would overflow an int, so each count has to stay where it is.
    progress.Progress = progress.StagePointGained = progress.CountTryingLevel = kMost;
    Hunt().SetProgressData(progress);

    Hunt().SaveProgressData(false);
    EXPECT_EQ(Hunt().Progress().CountTryingLevel, kMost);
    Hunt().SaveProgressData(true);
    EXPECT_EQ(Hunt().Progress().StagePointGained, kMost);
    EXPECT_EQ(Hunt().Progress().Progress, kMost);
    EXPECT_EQ(Hunt().CalculateAllPointGained(), kMost);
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
    // Ends the active window while the popup is open. Play is over, but the full chest can still
    // be claimed until the hunt expires.
    game->Clock().Skip(Hunt().GetTimeUntilActive(DateTime::UtcNow()));
    game->Wait(4);
    EXPECT_TRUE(Shows("This hunt is over"));
    EXPECT_TRUE(game->CanTap("TreasureHuntScreen/Claim"));

    game->Clock().Skip(Hunt().GetTimeUntilExpire(DateTime::UtcNow()));
    game->Wait(2);
    EXPECT_TRUE(game->CanTap("MainMenu/Play"));
    EXPECT_FALSE(game->CanTap("MainMenu/TreasureHunt"));
}

TEST_F(TreasureHuntTest, ItOpensByItselfOnceAndLaterOnlyForAFullChest) {
    LaunchWith({{"TreasureHunt"}}, 22);
    const auto opensByItself = [&] {
        game->Restart(Driver::Exit::Quit);
        game->WaitUntil([&] { return game->CanTap("MainMenu/Play") || !TopScreen().empty(); }, "the home page", 30);
        game->Wait(4);
        // The open screens are noted before the test goes on to the free home page. The wait
        // before that leaves time for a popup that comes up after the page itself.
        const auto screens = game->OpenScreens();
        const bool isOpen = std::ranges::find(screens, "TreasureHuntScreen") != screens.end();
        game->ReachHome();
        return isOpen;
    };
    Hunt().ResetProgressData();
    EXPECT_TRUE(opensByItself());
    EXPECT_FALSE(opensByItself());
    Hunt().SaveProgressData(true);
    Hunt().SaveProgressData(true);
    EXPECT_TRUE(opensByItself());
}

// The gauge always offers to open the hunt. Its "!" comes up as a win fills the chest, and the popup that shows the
// chest takes it away, though the chest still waits.
TEST_F(TreasureHuntTest, TheGaugeSaysOpenAndThePopupTakesTheFullChestsMarkAway) {
    const auto marked = [] {
        const auto texts = ui::VisibleTexts();
        return std::ranges::find(texts, "!") != texts.end();
    };
    LaunchWith({{"TreasureHunt"}}, 22);
    Win();
    ExpectMenuBack();
    EXPECT_TRUE(Shows(Localized("Open")));
    EXPECT_FALSE(marked());

    Win();
    game->WaitUntil(marked, "the full chest's mark", 10);
    WaitForPopup("TreasureHuntScreen");
    // Leaves the popup without claiming, so the chest stays full while its mark has to go.
    game->Press(Key::Back);
    ExpectMenuBack();
    ASSERT_TRUE(Hunt().IsChestReady());
    EXPECT_FALSE(marked());
    EXPECT_TRUE(Shows(Localized("Open")));
}

// A damaged record's stage is read within the hunt: below the first as the first, past the last as all claimed.
TEST_F(TreasureHuntTest, ADamagedStageIsReadWithinTheHunt) {
    LaunchWith({{"TreasureHunt"}}, 22);
    for (const int stage : {-3, 99}) {
        TreasureHuntProgressData damaged = Hunt().Progress();
        damaged.CurrentStage = stage;
        Hunt().SetProgressData(damaged);
        Restart();
        const bool isPastTheLast = stage > 0;
        // Compares addresses, so the stage has to be the very one in the definition and not a
        // copy. Stage -3 gives the first stage and an unfinished hunt; stage 99 gives null and a
        // finished one.
        EXPECT_EQ(Hunt().GetCurrentStage(), isPastTheLast ? nullptr : &Hunt().Definition().GetStage(0)) << stage;
        EXPECT_EQ(Hunt().EventComplete(), isPastTheLast) << stage;
        Tap("MainMenu/TreasureHunt");
        EXPECT_EQ(Shows("Finished"), isPastTheLast) << stage;
        game->Press(Key::Back);
        ExpectMenuBack();
    }
}

TEST_F(TreasureHuntTest, AKillDuringTheClaimNeitherLosesNorDoublesTheChest) {
    LaunchWith({{"TreasureHunt"}}, 22);
    for (int i = 0; i < 2; ++i) Hunt().SaveProgressData(true);
    ASSERT_TRUE(Hunt().IsChestReady());
    Profile().SaveGameData();
    // The first chest gives its 20 coins and one of these.
    const auto others = [] { return Stock("Rocket") + Stock("Bomb") + Stock("Hammer"); };
    const uint32_t coins = Profile().CoinCount();
    const int before = others();
    const ClaimStates states("TreasureHunt", [&] {
        Tap("MainMenu/TreasureHunt");
        OpenChest();
    });

    for (const ClaimStates::State state : ClaimStates::kAll) {
        game->Restart(Driver::Exit::Kill, [&] { states.Restore(state); });
        game->ReachHome();
        // Stands for the whole expected result: 0 means no coins, no item and the first stage with
        // its chest ready, and 1 means 20 coins, one item and the second stage with an empty
        // chest.
        const int claims = state == ClaimStates::Unclaimed ? 0 : 1;
        EXPECT_EQ(Profile().CoinCount(), coins + 20 * claims) << state;
        EXPECT_EQ(others(), before + claims) << state;
        EXPECT_EQ(Hunt().CurrentStage(), claims) << state;
        EXPECT_EQ(Hunt().IsChestReady(), claims == 0) << state;
    }
}

// The quit screen warns of the compasses that the next win would earn, which shrink with each try given up. After a
// win the level's tally starts empty.
TEST_F(TreasureHuntTest, TheQuitScreenStakesTheCompassesOfTheNextWin) {
    LaunchWith({{"TreasureHunt"}}, 22);
    const auto atStake = [] {
        const auto gained = Service<IAchievementController>().GetGainedAchievements();
        return gained.empty() ? 0 : gained.front().AchievementCount;
    };
    // Each round gives the level up, so the stake read in a round reflects the rounds before it: 5
    // at first, 3 after one loss and nothing after two. The warning must disappear along with the
    // stake, although the win after four losses still pays one compass.
    for (const int compasses : {5, 3, 0, 0}) {
        game->StartText(kEasyLevel);
        Tap("GameHUD/Options");
        Tap("GameHUD/Quit");
        EXPECT_EQ(atStake(), compasses);
        EXPECT_EQ(Shows(Localized("IfYouSurrenderYouWillLoseAchievement")), compasses > 0) << compasses;
        Tap("QuitGameUIScreen/Quit");
    }
    Win();
    EXPECT_EQ(Hunt().LastPointGained(), 1);
    EXPECT_EQ(atStake(), 0);
}

TEST_F(TreasureHuntTest, AChestDealsCoinsFirstAndNoMoreThanItsPoolHolds) {
    Launch();
    const Reward coins{RewardType::Coin, 20};
    const Reward bomb{RewardType::Bomb, 1};
    // Asks for five rewards from a pool of three, one of which has a count of zero. Only the bomb
    // and the coins can be dealt, and the coins come first although they are listed last.
    const TreasureHuntStage stage{.RewardCount = 5, .Rewards = {bomb, {RewardType::Oven, 0}, coins}};
    EXPECT_EQ(stage.DrawRewards(), (std::vector{coins, bomb}));
}

// A stage that the event does not have, as a server might send, is read within the hunt.
TEST_F(TreasureHuntTest, AStageThatCannotBeShownLeavesTheHomePageFree) {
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
