// What acts by itself after a move: time bombs, pigs, fish, saucers and egg baskets.
#include "ItemTest.h"
#include "board/api/EItemType.h"
#include "board/api/IInputManager.h"
#include "items/colored/MovementBomb.h"
#include "items/roamers/UFO.h"

namespace yumbo {
namespace {

using RoamersTest = ItemTest;

// Each pass reads the red bomb before its tap, so the three taps see 3, 2 and 1, and the last
// brings it to zero and opens the screen.
TEST_F(RoamersTest, ABombLosesTheLevelAtZeroAndContinuingGivesItFiveMoves) {
    Start("p p p p\n BombBead:red/3 BombBead:green/2 p p");
    // The green bomb starts at 2. If the hammer left it ticking, it would run out on the second
    // tap and the third pass would already find the screen open. The strike itself must not count
    // as a move, as the red bomb still reads 3 afterwards.
    Hit(Strike::Hammer, {2, 1});
    for (int count : {3, 2, 1}) {
        EXPECT_EQ(At<MovementBomb>(1, 1)->TimerCount(), count);
        EXPECT_FALSE(IsOpen("OutOfMoveScreen"));
        PutSmallestGroup({3, 2}, {1, 0}, EColor::Orange);
        Tap(3, 2);
        RunFor(3);
    }
    EXPECT_TRUE(IsOpen("OutOfMoveScreen"));

    // This event stands in for the player's choice to continue.
    Inputs().BroadcastInput(EInputEvent::ContinuGamePlay, 0);
    EXPECT_EQ(At<MovementBomb>(1, 1)->TimerCount(), 5);
}

TEST_F(RoamersTest, ABombClearsWithItsGroupButCountsForNoColour) {
    Start("goal red 9", "p p p\n r r BombBead:red/1");
    TapAndSettle(1, 1);
    // The group is two red cubes and the red bomb, and only the cubes count: 9 - 2 = 7. The bomb,
    // at 1, would have run out in this very move had it not been cleared.
    EXPECT_EQ(GoalLeft(EItemType::Bead, EColor::Red), 7);
    EXPECT_FALSE(IsOpen("OutOfMoveScreen"));
}

TEST_F(RoamersTest, PigsSwapOnceAMoveAndTheFirstTakesAContestedCube) {
    // Apart from the pigs, the purple at the right end, in a column as high as the smallest group.
    std::string above;
    for (int row = 1; row < kSmallestGroup; ++row) above += ". . . . . . . . p\n";
    Start(above + "SwapperPig g SwapperPig . SwapperPig! y . p p");
    // The green cube has no green neighbour, so this tap clears no group.
    TapAndSettle(2, 1);
    Hit(Strike::Hammer, {9, 1});
    EXPECT_EQ(TypeAt(1, 1), EItemType::SwapperPig) << "Neither a lone cube nor a power-up is a move";

    TapAndSettle(9, 1);
    std::string picture;
    for (int row = 1; row < kSmallestGroup; ++row) picture += ". . . . . . . . p / ";
    // The pigs at columns 1 and 3 both border the green cube at column 2. The first one takes it
    // and moves to column 2, and the other stays.
    EXPECT_EQ(Picture(), picture + "g SwapperPig SwapperPig . SwapperPig! y . p p");
    EXPECT_EQ(hud.locks, 0);
}

TEST_F(RoamersTest, AFishSwimsUpUnlessItFellAndIsCollectedAtTheBottom) {
    Start("goal PufferFish 2", "y p p p\n PufferFish p p p\n g p p p");
    // The fish trades places with the yellow cube above it, which ends up in row 2.
    MoveAt({3, 3});
    EXPECT_EQ(TypeAt(1, 3), EItemType::PufferFish);
    EXPECT_EQ(At(1, 2)->SubType(), static_cast<int>(EColor::Yellow));
    MoveAt({3, 3});
    EXPECT_EQ(TypeAt(1, 3), EItemType::PufferFish) << "There is no cell above";

    // A match below makes the fish fall from row 3 to row 2, and having fallen it does not swim
    // back in the same move. The second fall brings it to row 1, where it is collected and the
    // goal drops from 2 to 1.
    MoveAt({1, 1});
    EXPECT_EQ(TypeAt(1, 2), EItemType::PufferFish);
    MoveAt({1, 1});
    EXPECT_EQ(GoalLeft(EItemType::PufferFish), 1);
    MoveAt({3, 3});
    EXPECT_EQ(CountOf(EItemType::PufferFish), 0);
    EXPECT_EQ(hud.locks, 0);
}

TEST_F(RoamersTest, ASaucerStaysOnOnlyUntilAMoveMissesIt) {
    Start("p p p p p\n p p p p p\n p p UFO p p");
    // One saucer serves all three strikes, because each pass ends with it switched off.
    for (Strike strike : {Strike::Match, Strike::Rocket, Strike::Hammer}) {
        SCOPED_TRACE(static_cast<int>(strike));
        Hit(strike, {3, 1});
        Hit(Strike::Hammer, {5, 3});
        EXPECT_TRUE(At<UFO>(3, 1)->IsOn());
        MoveAt({4, 3});
        EXPECT_FALSE(At<UFO>(3, 1)->IsOn());
    }
}

TEST_F(RoamersTest, ABasketHoldsInputUntilItsEggsHatchAndStopsWhenTheGoalIsCovered) {
    Start("goal ChocolateRabbit 4", "p p p p p\n p p p p p\n p p RabitGenerator p p");
    // The first basketful brings three rabbits. The second adds just one, as four rabbits cover
    // the goal of 4, and the third adds none.
    for (int rabbits : {3, 4, 4}) {
        Hit(Strike::Hammer, {3, 1});
        Hit(Strike::Hammer, {3, 1});
        Deal(Strike::Hammer, {3, 1});
        // The rabbits are counted as soon as the lock lifts, so a lock released before the eggs
        // had hatched would show too few.
        RunUntil([&] { return !hud.IsInputLock(); }, 5);
        EXPECT_EQ(CountOf(EItemType::ChocolateRabbit), rabbits);
    }
}

}  // namespace
}  // namespace yumbo
