/*
 * Checks items that are collected and fly off to the goal panel: when they count, how they leave
 * the board and that their flying pictures are cleaned up. Most tests start a small board, strike
 * or empty cells, let it settle and then ask for the goal left and for strays, the objects left
 * over. Several play more than one level in a row, because reused objects can carry state from one
 * level into the next.
 */
#include "ItemTest.h"
#include "board/api/EItemType.h"
#include "engine/gfx/SpriteRenderer.h"
#include "framework/events/IEventManager.h"
#include "framework/tasks/ITaskManager.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

using enum EItemType;
using testing::IsEmpty;
using CollectablesTest = ItemTest;

TEST_F(CollectablesTest, ADollPassesEveryHitAndLeavesAtTheBottomOnceUncaged) {
    Start("goal Doll:2 3", "p p Doll:2 p p\n p p p p Doll:2!");
    // None of these strikes clears the bead under the doll, so it keeps its place and the goal
    // stays at 3.
    for (Strike strike : {Strike::Match, Strike::Rocket, Strike::Hammer}) Hit(strike, {3, 2});
    EXPECT_EQ(GoalLeft(Doll, 2), 3);
    // Removing that bead lets the doll reach the bottom row, where it leaves. The one at (5,1) is
    // at the bottom already, but its cage holds it until a hit.
    Hit(Strike::Hammer, {3, 1});
    EXPECT_EQ(GoalLeft(Doll, 2), 2);
    Hit(Strike::Hammer, {5, 1});
    EXPECT_EQ(GoalLeft(Doll, 2), 1);
}

TEST_F(CollectablesTest, ADragonDropsAsBothColumnsEmptyAndIsSeenInEveryLevel) {
    for (int level = 0; level < 3; ++level) {
        Start("goal Dragon 2", R"(
            g      b      p
            Dragon Dragon p
            Dragon Dragon p
            r      y      p
            r      y      p)");
        EXPECT_GT(At(2, 3)->GetNode().GetAllInChildren<SpriteRenderer>(false).size(), 1) << "It is hidden";
        // Only the left column is emptied. The dragon spans both, so it must stay until the right
        // one gives way too.
        TakeOut({{1, 1}, {1, 2}});
        Settle();
        EXPECT_EQ(TypeAt(1, 4), Dragon);
        // Column 2 loses one of its two beads, so the dragon sinks by one row and leaves a gap at
        // (1,1). The next blow takes the other bead, and the dragon reaches the bottom and leaves.
        Hit(Strike::Hammer, {2, 1});
        EXPECT_EQ(Picture(), "p p p / g b p / Dragon Dragon p / Dragon Dragon p / _ y p");

        const int score = Score();
        Hit(Strike::Hammer, {2, 1});
        EXPECT_EQ(Picture(), "p p p / p p p / p p p / p p p / g b p");
        EXPECT_EQ(GoalLeft(Dragon), 1);
        EXPECT_EQ(Score() - score, 2500);
        RunFor(3);
        EXPECT_THAT(Strays(), IsEmpty());
    }
}

// The cake starts two beads above its pocket, so taking those out lets it fall in.
constexpr const char* kCakeOverPocket = R"(
    g            p
    CakePocket:2 p
    r            p
    r            p
    CakePocket:1 p)";

TEST_F(CollectablesTest, APocketPacksItsCakeAndFliesOff) {
    int landings = 0;
    // The change is negative when the count falls, so subtracting it adds up the landings. The two
    // levels with a goal give one each, 2 in all.
    Events().ListenToEvent(ETypeEvent::OnObjectiveUpdate, Unowned([&](int, int change) { landings -= change; }));
    // In the second level there is no goal to fly to.
    for (const char* goal : {"goal CakePocket 2", "", "goal CakePocket 2"}) {
        Start(goal, kCakeOverPocket);
        TakeOut({{1, 2}, {1, 3}});
        RunFrames(2);
        // The pocket counts as soon as the cake starts to fall, not when it lands.
        EXPECT_EQ(GoalLeft(CakePocket), *goal ? 1 : 0) << "It counts while the cake is still falling";
        Settle();
        EXPECT_EQ(Picture(), "p p / p p / p p / p p / g p");
        RunFor(3);
        EXPECT_THAT(Strays(), IsEmpty());
    }
    EXPECT_EQ(landings, 2);
}

TEST_F(CollectablesTest, WhatIsUnderWayEndsEvenWhenAllTasksAreDropped) {
    Start("goal Duck 2", "p p Duck:1 p p");
    Cell(3, 1).CollectLastItem(true, nullptr);
    // Dropping the tasks right after the collection cuts off whatever they would have finished,
    // yet nothing may be left on the screen.
    Tasks().RemoveAllTasks();
    RunFor(3);
    EXPECT_THAT(Strays(), IsEmpty());
}

TEST_F(CollectablesTest, AFlightEndsWithItsLevel) {
    Start("goal Clock 2\ngoal Bladder 2", "p p Clock Bladder:red p p");
    // Both items are collected twice, which sends one of each into the air.
    for (int x : {3, 3, 4, 4}) Cell(x, 1).CollectLastItem(true, nullptr);
    RunFor(0.3);
    // Without two objects in flight the check after the quit would prove nothing. No time passes
    // between the quit and that check, so the flights must end at once.
    ASSERT_EQ(Strays().size(), 2);
    Events().BroadcastEvent(ETypeEvent::OnQuitGamePlay);
    EXPECT_THAT(Strays(), IsEmpty());
}

TEST_F(CollectablesTest, TheBonusLeavesNoneBehindWhetherOrNotItIsSkipped) {
    for (bool isSkipped : {false, true}) {
        Start(GoalOfSmallestGroup("red"), "Duck:1 p Clock p Bladder:red p\n p Duck:1 p Clock p Bladder:red\n" +
                                              LedBySmallestGroup("r", "r r p Duck:1 p Clock"));
        Tap(1, 1);
        // More than two boosts on the board show that the bonus is under way, so a skip interrupts
        // it midway.
        ASSERT_TRUE(RunUntil([&] { return CountOf(Rocket) + CountOf(Bomb) > 2; }));
        if (isSkipped) Events().BroadcastEvent(ETypeEvent::OnSkipGamePlay);
        ASSERT_TRUE(RunUntil([&] { return IsOpen("LevelCompletedScreen"); }));
        EXPECT_LT(CountOf(Duck) + CountOf(Clock) + CountOf(Bladder), 7);
        EXPECT_THAT(Strays(), IsEmpty());
    }
}

TEST_F(CollectablesTest, AGroupHitsOnceHoweverManyOfItsCubesTouch) {
    Start("goal Chick 2", "r r r p\n r Chick r p");
    // The reds touch the chick from the left, above and the right. That is one hit, three with the
    // two hammer blows, and the goal must still stand at 2; counted by contact it would be five.
    TapAndSettle(1, 1);
    Hit(Strike::Hammer, {2, 1});
    Hit(Strike::Hammer, {2, 1});
    EXPECT_EQ(GoalLeft(Chick), 2);
}

TEST_F(CollectablesTest, ValuesOutOfRangeAreLoggedAndPlayable) {
    Start("p p p");
    for (auto [item, error] : {std::pair{ItemData(Compass, 7), "Compass takes 1 to 4"},
                               {ItemData(Doll, 0), "Doll takes 1 to 9"},
                               {ItemData(Bladder, 9), "Bladder takes 1 to 6"}}) {
        ExpectError(error);
        Put({1, 1}, item);
        // Striking the item shows that it can be played after its value was corrected, not just
        // created.
        Hit(Strike::Hammer, {1, 1});
    }
}

}  // namespace
}  // namespace yumbo
