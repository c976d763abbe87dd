// Blockers whose rules go beyond a count of hits.
#include "ItemTest.h"
#include "board/api/EItemType.h"
#include "framework/events/IEventManager.h"
#include "items/colored/ColorPot.h"
#include "items/colored/Potion.h"
#include "items/colored/Spinner.h"
#include "items/crates/Lego.h"
#include "items/jam/JamJar.h"
#include "items/large/Hanoi.h"
#include "items/large/PepsiBox.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

using BlockersTest = ItemTest;
using enum EColor;

// The item is named in four cells, (3,1) to (4,2), which together hold one large item. Rows are
// written from the top and cells count from 1 at the bottom left.
std::string BoardWithBlock(std::string_view item) {
    return fmt::format("p p p p p\n p p {0} {0} p\n p p {0} {0} p", item);
}

TEST_F(BlockersTest, ATowerYieldsToItsColoursInOrderAndThenFreesItsCells) {
    Start("goal Hanoi 9", BoardWithBlock("Hanoi:6"));
    // Blue is not due yet, so this hit is ignored and the goal stays at 9.
    Hit(Strike::Match, {3, 1}, Blue);
    EXPECT_EQ(GoalLeft(EItemType::Hanoi), 9);
    // Five colours in order take five of the six pieces. The tower is struck at (3,1) and read at
    // (4,2), since its four cells share one item.
    for (EColor color : {Red, Orange, Yellow, Green, Blue}) Hit(Strike::Match, {3, 1}, color);
    EXPECT_EQ(At<Hanoi>(4, 2)->PiecesLeft(), 1);

    // Purple is the last colour due. The goal falls by the tower's six pieces, 9 to 3, and beads
    // drop into the freed cells.
    Hit(Strike::Match, {3, 1}, Purple);
    EXPECT_EQ(GoalLeft(EItemType::Hanoi), 3);
    EXPECT_EQ(CountOf(EItemType::Hanoi), 0);
    EXPECT_EQ(TypeAt(4, 1), EItemType::Bead);
}

TEST_F(BlockersTest, AGroupHitsACrateOnceButKnocksOffAPinForEveryContact) {
    Start("key X PepsiBox", "p r r r p\n p Lego/3 r X X\n p p r X X");
    // The five reds touch the crate from (2,3) and (3,2), which still makes one hit. They touch
    // the box from (4,3), (3,2) and (3,1), and each contact takes a piece.
    TapAndSettle(3, 1);
    EXPECT_EQ(At<Lego>(2, 2)->HitsLeft(), 3);
    EXPECT_EQ(At<PepsiBox>(4, 1)->PiecesLeft(), 7);
}

TEST_F(BlockersTest, JarsOfOneGroupShareAShelfThatGoesWithTheLast) {
    Start("goal JamJar 9\nkey J JamJar\ngroup ? purple\ngroup K JamJar drop=no",
          "p p p p p p\n p p J p J p\n p p J J J K");
    using enum ShelfType;
    // The shape follows the neighbours of the same group: (3,1) has jars above and to the right,
    // hence DownLeft. The jar at (6,1) stands beside (5,1) but belongs to group K, so it is Solo.
    for (auto [at, shape] : {std::pair<GridIndex, ShelfType>{{3, 2}, Top},
                             {{3, 1}, DownLeft},
                             {{4, 1}, MiddleH},
                             {{5, 1}, DownRight},
                             {{5, 2}, Top},
                             {{6, 1}, Solo}})
        EXPECT_EQ(At<JamJar>(at.x, at.y)->ShelfTypeIndex(), shape) << at.ToString();

    // Four of the five jars in the group are filled and the jar at (3,1) is struck again, so the
    // goal falls by 4 and not 5. All six stay on the board while one jar of the shelf is unfilled.
    for (GridIndex at : {GridIndex{3, 2}, {3, 1}, {4, 1}, {5, 1}}) Hit(Strike::Hammer, at);
    Hit(Strike::Match, {3, 1});
    EXPECT_EQ(GoalLeft(EItemType::JamJar), 5) << "A jar counts once";
    EXPECT_EQ(CountOf(EItemType::JamJar), 6);
    EXPECT_FALSE(At(3, 1)->CanExecuteByHammer());

    // The fifth jar completes the shelf and all five leave together; the one of group K remains.
    Hit(Strike::Hammer, {5, 2});
    EXPECT_EQ(CountOf(EItemType::JamJar), 1);
}

TEST_F(BlockersTest, TheFirstHitSticksGumAndLoosensASafe) {
    Start("p p p p\n p p Gum Safe\n p p g _");
    Hit(Strike::Hammer, {3, 2});
    // With the bead below gone, gum that could fall would drop to (3,1). The safe already stands
    // over the empty cell (4,1), yet stays until it is hit.
    Hit(Strike::Hammer, {3, 1});
    EXPECT_EQ(TypeAt(3, 2), EItemType::Gum);
    EXPECT_EQ(TypeAt(4, 2), EItemType::Safe);
    Hit(Strike::Hammer, {4, 2});
    EXPECT_EQ(TypeAt(4, 1), EItemType::Safe);
}

TEST_F(BlockersTest, ASpinnerTakesEachOfItsColoursOnce) {
    Start("goal Spinner:5 2", "g g y y\n p p Spinner:5 b");
    // Orange is not among its colours and the second red is already spent, so neither changes the
    // count. The others take one piece each, 5 down to 1.
    for (auto [color, left] : {std::pair{Orange, 5}, {Red, 4}, {Red, 4}, {Purple, 3}, {Blue, 2}, {Yellow, 1}}) {
        // Whatever stands above falls beside the spinner after a hit. Green is not struck in this
        // loop, so these two cells cannot join the group that Hit places.
        Put({1, 2}, {EItemType::Bead, Green});
        Put({2, 2}, {EItemType::Bead, Green});
        Hit(Strike::Match, {3, 1}, color);
        EXPECT_EQ(At<Spinner>(3, 1)->PiecesLeft(), left);
    }
    Hit(Strike::Match, {3, 1}, Green);
    EXPECT_EQ(GoalLeft(EItemType::Spinner, 5), 1);
}

TEST_F(BlockersTest, APotionKeepsItsFirstColourAndABoostGivesItOneOfTheLevel) {
    Start("goal Potion 3", "p p p p p\n p p Potion Potion p");
    Hit(Strike::Match, {3, 1}, Green);
    Hit(Strike::Match, {3, 1}, Red);
    EXPECT_EQ(At<Potion>(3, 1)->GetColor(), Green);
    // A hammer brings no colour of its own, so the potion takes one from the level's cubes.
    Hit(Strike::Hammer, {4, 1});
    EXPECT_EQ(At<Potion>(4, 1)->GetColor(), Purple);

    // Here the group offers balls and no cube colour, and the potion must still end up with a real
    // colour.
    Start("group ? Ball", "p p Potion");
    Hit(Strike::Hammer, {3, 1});
    EXPECT_NE(At<Potion>(3, 1)->GetColor(), None) << "The first group has no cubes";
}

TEST_F(BlockersTest, ARecolouredPotBreaksByItsNewColourAndLeavesAnItemOfTheTable) {
    Start("pot Ball*1", "p p p p\n p p ColorPot:red ColorPot:red");
    // Once recoloured, the pot has to ignore its old colour and answer to the new one.
    Cell(3, 1).ColorChangeable()->SetItemColor(Green);
    Hit(Strike::Match, {3, 1}, Red);
    EXPECT_EQ(TypeAt(3, 1), EItemType::ColorPot);
    Hit(Strike::Match, {3, 1}, Green);
    EXPECT_EQ(TypeAt(3, 1), EItemType::Ball);

    ExpectError("pot table");
    // Two numbers for one item make the lists unequal in length. The table is refused with an
    // error, and the next pot leaves a bead.
    ColorPot::SetPotGenerationData({1, 2}, {EItemType::Ball});
    Hit(Strike::Hammer, {4, 1});
    EXPECT_EQ(TypeAt(4, 1), EItemType::Bead);
}

TEST_F(BlockersTest, ASnowmanFreezesItsCellAndSoapBlowsBubblesAround) {
    Start("goal Ice 5\ngoal Bubble 5", "p p p p p\n p p p Toaster p\n SnowMan p p p Soap");
    // The goal for bubbles grows by the three made, 5 to 8, whereas the ice made below leaves its
    // goal at 5.
    Hit(Strike::Hammer, {5, 1});
    RunFor(2);
    EXPECT_EQ(CountOf(EItemType::Bubble), 3) << "A corner has four cells, and a toaster takes no bubble";
    EXPECT_EQ(GoalLeft(EItemType::Bubble), 8);

    Hit(Strike::Hammer, {1, 1});
    EXPECT_EQ(TypeAt(1, 1), EItemType::Ice);
    EXPECT_EQ(GoalLeft(EItemType::Ice), 5);
}

TEST_F(BlockersTest, SoapThatTheLastMoveBreaksStillWinsTheLevelWhenNothingFalls) {
    // Fixed items over the group and the soap.
    std::string cover = "p";
    // One more than the group's size, to cover the soap as well: a group of three would need four.
    for (int x = 0; x <= kSmallestGroup; ++x) cover += " MetalLego";
    Start("moves 1\ngoal Soap 1", cover + "\n p " + SmallestGroup("r") + " Soap");
    // This is the only move, and the cover lets nothing fall into the gap. The win must therefore
    // be noticed without a fall, before the level is declared out of moves.
    TapAndSettle(2, 1);
    RunFor(3);
    EXPECT_EQ(GoalLeft(EItemType::Soap), 0);
    EXPECT_FALSE(IsOpen("OutOfMoveScreen"));
}

TEST_F(BlockersTest, ValuesOutOfRangeAreLoggedAndClamped) {
    // The errors are raised while Start builds the board, so they have to be expected beforehand.
    for (const char* error : {"Lego takes", "Hanoi takes", "Pig takes"}) ExpectError(error);
    Start("p p Hanoi:9 Hanoi:9 Lego/7\n p p Hanoi:9 Hanoi:9 Pig");
    EXPECT_EQ(At<Hanoi>(3, 1)->PiecesLeft(), 6);
    EXPECT_EQ(At<Lego>(5, 2)->HitsLeft(), 5);
}

}  // namespace
}  // namespace yumbo
