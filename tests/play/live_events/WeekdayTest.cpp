/*
 * Runs the daily events, in which feats such as made rockets or bombs are counted towards a
 * target. Feats are either played on the board or broadcast as events, and they become lasting
 * points only when a won level is saved. A reached target opens a claim, which pays once and ends
 * the event. The tests also cover kills during a claim, a cleared record and standings from the
 * server at the limits of an int.
 */
#include "engine/ui/Slider.h"
#include "events/core/GameEventController.h"
#include "events/weekdays/DailyData.h"
#include "events/weekdays/DailyUI.h"
#include "events/weekdays/IDailyGameEventController.h"
#include "framework/events/IEventManager.h"
#include "menu/api/IMainMenuHome.h"
#include "play/live_events/ClaimStates.h"
#include "play/live_events/LiveEventTest.h"
#include "player/api/Localized.h"

namespace yumbo {
namespace {

// Each row is a group of five, and the third wins the level.
constexpr const char* kThreeRockets = R"(moves 9
stars 1 2 3
goal green 5
group ? yellow
board at 1 1
r r r r r
b b b b b
g g g g g
)";

class WeekdayTest : public LiveEventTest {
protected:
    static constexpr int kLevel = 20;

    // An empty name is enough while a single daily event is launched; tests with several have to
    // name the day. The result is dereferenced unchecked, so the event must have been launched.
    static IDailyGameEventController& Day(std::string_view name = {}) {
        return *Service<IGameEventManager>().GetEvent<IDailyGameEventController>(name);
    }
    static int Points(std::string_view name = {}) { return Day(name).GetDailyProgressData().CurrentPoint; }

    template <ETypeEvent kFeat>
    static void Perform(int times) {
        // Announces feats without a board, which is why the position is empty. They still need a
        // saved win to count.
        for (int i = 0; i < times; ++i) Events().BroadcastEvent(kFeat, std::optional<Vec2>());
    }
};

TEST_F(WeekdayTest, RocketsCountOnlyInAWonLevelAndTheClaimEndsTheEvent) {
    LaunchWith({{"RocketMonday"}}, kLevel);
    Perform<ETypeEvent::OnRocketCreate>(18);
    Service<IGameEventManager>().SaveProgress(true);

    game->StartText(kThreeRockets);
    game->TapCell({1, 3});
    game->Settle();
    // The rocket just made shows at once on top of the 18 saved ones. Quitting the level takes it
    // away again, so the count falls back to 18.
    EXPECT_EQ(Points(), 19);
    Tap("GameHUD/Options");
    Tap("GameHUD/Quit");
    EXPECT_TRUE(Shows(Localized("IfYouSurrenderYouWillLoseAchievement")));
    Tap("QuitGameUIScreen/Quit");
    EXPECT_EQ(Points(), 18);

    game->StartText(kThreeRockets);
    for (const int row : {3, 2, 1}) {
        game->TapCell({1, row});
        game->Settle();
    }
    LeaveWonLevel();
    game->WaitUntil([] { return Shows("+2"); }, "the points", 10);
    WaitForPopup("RocketMonday");
    const uint32_t coins = Profile().CoinCount();
    Tap("RocketMonday/HaveFun");
    ExpectMenuBack();
    EXPECT_FALSE(game->CanTap("MainMenu/RocketMonday"));

    Restart();
    Day().ClaimRewards();
    EXPECT_EQ(Points(), 20);
    EXPECT_EQ(Profile().CoinCount(), coins + 30);
}

TEST_F(WeekdayTest, EachDayCountsItsOwnFeat) {
    LaunchWith({{"BombWednesday"},
                {"DiscoFriday"},
                {"ComboSunday"},
                {"ThreeStarSaturday"},
                {"MovesThursday"},
                {"RocketMonday", EventPhase::Ended}},
               kLevel);
    Perform<ETypeEvent::OnBombCreate>(4);
    Perform<ETypeEvent::OnCubeCreate>(3);
    // Two more than this day can use, or rather three: its target is 2, so five combos are counted
    // as 2.
    Perform<ETypeEvent::OnCubeCombo>(5);
    Perform<ETypeEvent::OnRocketCreate>(5);
    Service<IGameEventManager>().SaveProgress(true);
    Win();
    ExpectMenuBack();
    Restart();

    // The bonus has counted the two spare moves down to nothing by the time the win is recorded.
    for (const auto& [day, points] : {std::pair{"BombWednesday", 4},
                                      {"DiscoFriday", 3},
                                      {"ComboSunday", 2},
                                      {"ThreeStarSaturday", 1},
                                      {"MovesThursday", 2},
                                      {"RocketMonday", 0}}) {
        EXPECT_EQ(Points(day), points) << day;
    }
}

// A target of a few feats still leaves a tenth of it free at each end of the home gauge.
TEST_F(WeekdayTest, TheHomeGaugeKeepsATenthOfASmallTargetFreeAtEachEnd) {
    LaunchWith({{"FirstTryTuesday"}}, kLevel);
    Node& home = dynamic_cast<Component&>(Service<IMainMenuHome>()).GetNode();
    const auto widgets = home.GetAllInChildren<DailyUI>(false);
    ASSERT_EQ(widgets.size(), 1u);
    const ui::Slider* gauge = widgets.front()->GetNode().GetInChildren<ui::Slider>();
    ASSERT_NE(gauge, nullptr);
    const int target = Day().GetDailyData().RequirementPoint;
    // A target that ten divides would not show whether the tenth was cut to a whole number. For a
    // target of 3 the gauge has to run from -0.3 to 3.3, where whole numbers would give 0 at the
    // lower end.
    ASSERT_NE(target % 10, 0);
    EXPECT_FLOAT_EQ(gauge->MinValue(), -static_cast<float>(target) / 10);
    EXPECT_FLOAT_EQ(gauge->MaxValue(), static_cast<float>(target) * 1.1f);
}

TEST_F(WeekdayTest, AfterALossNoWinIsAFirstTryUntilThatLevelIsWon) {
    LaunchWith({{"FirstTryTuesday"}}, kLevel);
    // Each pair holds a result and the points after it. The first win counts; the two losses spoil
    // the next level, so its win adds nothing; the win after that is on a fresh level and brings
    // the second point.
    for (const auto& [wins, points] : {std::pair{true, 1}, {false, 1}, {false, 1}, {true, 1}, {true, 2}}) {
        wins ? Win() : GiveUp();
        ExpectMenuBack();
        EXPECT_EQ(Points(), points);
    }
}

// Below the event's level nothing is staked, so nothing is left over for the first counted win.
TEST_F(WeekdayTest, AFirstTryCountsOnlyOnceTheEventIsOpenToThePlayer) {
    LaunchWith({{"FirstTryTuesday"}}, 14);
    ASSERT_FALSE(Day().IsAvailable());
    Win();
    GiveUp();
    Win();
    EXPECT_EQ(Points(), 0);

    Profile().SetCurrentLevel(15);
    Win();
    ExpectMenuBack();
    EXPECT_EQ(Points(), 1);
    // Just the one point of this win, so nothing was kept from the levels played before the event
    // was open.
    EXPECT_EQ(Day().LastPointGained(), 1);
}

TEST_F(WeekdayTest, AKillDuringTheClaimNeitherLosesNorDoublesItsRewards) {
    LaunchWith({{"RocketMonday"}}, kLevel);
    Perform<ETypeEvent::OnRocketCreate>(20);
    Service<IGameEventManager>().SaveProgress(true);
    Profile().SaveGameData();
    const uint32_t coins = Profile().CoinCount();
    const ClaimStates states("RocketMonday", [] { Day().ClaimRewards(); });

    for (const ClaimStates::State state : ClaimStates::kAll) {
        game->Restart(Driver::Exit::Kill, [&] { states.Restore(state); });
        game->ReachHome();
        const bool isClaimed = state != ClaimStates::Unclaimed;
        EXPECT_EQ(Profile().CoinCount(), coins + (isClaimed ? 30 : 0)) << state;
        EXPECT_EQ(Day().EventComplete(), isClaimed) << state;
    }
    Restart();
    EXPECT_EQ(Profile().CoinCount(), coins + 30);
}

TEST_F(WeekdayTest, AResetTakesTheClaimAway) {
    LaunchWith({{"ComboSunday"}}, kLevel);
    Perform<ETypeEvent::OnCubeCombo>(2);
    Tap("MainMenu/ComboSunday");
    game->WaitUntil([&] { return game->CanTap("ComboSunday/HaveFun"); }, "the claim", 5);

    const uint32_t coins = Profile().CoinCount();
    // Clears the record while the claim button is on screen. The button has to go, and a claim
    // made past it must pay nothing.
    Service<IGameEventManager>().ClearProgressData();
    EXPECT_FALSE(game->CanTap("ComboSunday/HaveFun"));
    Day().ClaimRewards();
    EXPECT_EQ(Profile().CoinCount(), coins);
}

// A server may send a count of changes that stands at the limit already.
TEST_F(WeekdayTest, TheCountOfChangesStopsAtTheLargestNumber) {
    LaunchWith({{"RocketMonday"}}, kLevel);
    auto sent = dynamic_cast<const RocketMondayProgressData&>(Day().GetDailyProgressData());
    // One below the limit, so a single change still fits and a further one would overflow. The
    // points are counted apart from the changes and still reach 3.
    sent.Progress = std::numeric_limits<int>::max() - 1;
    dynamic_cast<GameEventController&>(Day()).SetProgressData(sent);

    Perform<ETypeEvent::OnRocketCreate>(3);
    Service<IGameEventManager>().SaveProgress(true);
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(Day().GetDailyProgressData().Progress, std::numeric_limits<int>::max());
}

TEST_F(WeekdayTest, SpareMovesCountWhateverStandingTheServerSent) {
    LaunchWith({{"MovesThursday"}}, kLevel);
    auto sent = dynamic_cast<const MovesThursdayProgressData&>(Day().GetDailyProgressData());
    // Subtracting this standing from a positive target would overflow an int, so the points left
    // to the target cannot be found that way. The two spare moves must still be added in full.
    sent.CurrentPoint = std::numeric_limits<int>::min();
    dynamic_cast<GameEventController&>(Day()).SetProgressData(sent);

    Win();
    ExpectMenuBack();
    EXPECT_EQ(Points(), std::numeric_limits<int>::min() + 2);
}

}  // namespace
}  // namespace yumbo
