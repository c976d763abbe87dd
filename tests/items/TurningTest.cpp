// What changes from move to move: ice, clocks, compasses, ducks and colour-changing cubes.
#include "ItemTest.h"
#include "board/api/EItemType.h"
#include "items/turning/Clock.h"

namespace yumbo {
namespace {

using TurningTest = ItemTest;

// A move here misses the item that BoardWith puts at column 3, row 1.
constexpr GridIndex kFarCorner{4, 3};

// Rows are written from the top down, so the item stands in the middle of the bottom row, and the
// lone green cube at {1, 3} can be tapped without making a move.
std::string BoardWith(std::string_view item) { return fmt::format("g p p p p\n p p p p p\n p p {} p p", item); }

TEST_F(TurningTest, IceSpreadsOnlyAfterAMoveThatBrokeNone) {
    Start("goal Ice 5", "p p p p p p\n p p p p p p\n Ice p p p p p");
    MoveAt({5, 3});
    EXPECT_EQ(TypeAt(1, 2), EItemType::Ice);
    // Ice that spreads adds to the goal: 5 becomes 6. Breaking one piece below takes it back to 5,
    // and as the ice does not spread in that move, one piece remains.
    EXPECT_EQ(GoalLeft(EItemType::Ice), 6);

    Hit(Strike::Match, {1, 1});
    EXPECT_EQ(CountOf(EItemType::Ice), 1);
    EXPECT_EQ(GoalLeft(EItemType::Ice), 5);
}

TEST_F(TurningTest, AnOpenClockClosesOnlyInAMoveThatMissesIt) {
    Start("goal Clock 2", BoardWith("Clock"));
    Hit(Strike::Match, {3, 1});
    Hit(Strike::Hammer, {5, 1});
    // Among purple cubes a single yellow one forms no group, so tapping it is not a move, and
    // neither is the hammer strike before it.
    Put({5, 3}, {EItemType::Bead, EColor::Yellow});
    TapAndSettle(5, 3);
    EXPECT_TRUE(At<Clock>(3, 1)->IsOpen());

    // This move misses the clock and closes it. The rocket then merely opens it again and the goal
    // stays at 2, while the match that follows hits an open clock and counts. Had the clock stayed
    // open, the rocket would already have counted.
    MoveAt(kFarCorner);
    Hit(Strike::Rocket, {3, 1});
    EXPECT_EQ(GoalLeft(EItemType::Clock), 2);
    Hit(Strike::Match, {3, 1});
    EXPECT_EQ(GoalLeft(EItemType::Clock), 1);
}

TEST_F(TurningTest, SubTypesFollowTheirCycleMoveByMove) {
    struct Case {
        const char* item;
        std::vector<int> subTypes;
    };
    // Each list runs far enough to wrap round: the compass goes from 4 to 1, the duck alternates
    // between 2 and 1, and the cube is back at its first colour after three moves.
    for (const Case& c :
         {Case{"Compass:3", {4, 1, 2, 3}}, {"Duck:1", {2, 1, 2}}, {"ColorChangeableBead:blue", {4, 3, 1}}}) {
        SCOPED_TRACE(c.item);
        Start("group ? purple cycle=blue,red,yellow", BoardWith(c.item));
        const int start = At(3, 1)->SubType();
        TapAndSettle(1, 3);
        Hit(Strike::Hammer, {5, 1});
        EXPECT_EQ(At(3, 1)->SubType(), start) << "Neither a lone cube nor a power-up is a move";
        for (int subType : c.subTypes) {
            MoveAt(kFarCorner);
            EXPECT_EQ(At(3, 1)->SubType(), subType);
        }
    }
}

TEST_F(TurningTest, ACubeThatMixesItsColoursNeverKeepsOne) {
    Start("group ? purple mix=blue,red,yellow", BoardWith("ColorChangeableBead:blue"));
    // The next colour is not fixed, so each move is compared with the one before. A cube choosing
    // evenly among all three colours would keep its own one time in three, and would pass ten
    // moves with a chance of (2/3)^10, about 1.7 percent.
    for (int move = 0; move < 10; ++move) {
        const int before = At(3, 1)->SubType();
        MoveAt(kFarCorner);
        EXPECT_NE(At(3, 1)->SubType(), before);
    }
}

TEST_F(TurningTest, InputIsHeldUntilTheDucksHaveFlipped) {
    Start(BoardWith("Duck:2"));
    Deal(Strike::Match, {3, 1});
    // Without these frames the wait below could end before the move had taken the lock, and the
    // duck would be read too early.
    RunFrames(2);
    ASSERT_TRUE(RunUntil([&] { return !hud.IsInputLock(); }));
    EXPECT_EQ(At(3, 1)->SubType(), 1);
}

TEST_F(TurningTest, ABrokenCompassThatTheRefillReusesFreesTheInput) {
    Start("group ? purple\nkey C Compass:1\nqueue 3 C C C", BoardWith("Compass:1"));
    // The compass on the board and the three in the queue make four, one for each rocket. A lock
    // that a broken compass failed to give back would still be counted at the end.
    for (int i = 0; i < 4; ++i) Hit(Strike::Rocket, {3, 1});
    EXPECT_EQ(hud.locks, 0);
}

}  // namespace
}  // namespace yumbo
