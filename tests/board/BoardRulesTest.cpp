// What the grid manager does for particular kinds of item.
#include "board/api/EItemType.h"
#include "board/item/IceField.h"
#include "support/BoardTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

using BoardRulesTest = BoardTest;

TEST_F(BoardRulesTest, ADollPassesThroughAPortalAndScoresAtTheBottom) {
    Start("goal Doll:1 2", R"(
        g        r<1
        Doll:1>1 r)");
    // With column 2 empty, the doll enters the portal below column 1, leaves it at the top of
    // column 2 and drops to the bottom, where it is collected. The green cube follows it and ends
    // in that same cell.
    TakeOut({{2, 1}, {2, 2}});
    Settle();
    EXPECT_EQ(CountOf(EItemType::Doll), 0);
    EXPECT_EQ(GoalLeft(EItemType::Doll, 1), 1);
    EXPECT_EQ(Score(), 2500);
    EXPECT_EQ(Picture(), "p p / p g");
}

TEST_F(BoardRulesTest, APortalsInputIsNotTheBottomOfItsColumn) {
    Start("goal Doll:1 2", "Doll:1>1 g<1 r r");
    // Only columns 3 and 4 are emptied. The g at the output keeps the portal blocked, so the doll
    // has to wait in its cell.
    TapAndSettle(3, 1);
    EXPECT_EQ(TypeAt(1, 1), EItemType::Doll);
}

TEST_F(BoardRulesTest, IceSpreadsByOneCellAfterAMoveThatBrokeNone) {
    Start("goal Ice 1", "Ice g b y " + SmallestGroup("r"));
    TapAndSettle(5, 1);
    EXPECT_EQ(Picture(), "Ice Ice b y " + SmallestGroup("p"));
    // The new ice has to be broken too, so the goal grows from 1 to 2.
    EXPECT_EQ(GoalLeft(EItemType::Ice), 2);
    EXPECT_EQ(Local<IceField>().IceCount(), 2);
}

TEST_F(BoardRulesTest, RandomCellsAreCubesAndNeverMoreThanTheGoalNeeds) {
    Start("goal Ball 3", "Ball r r g H");
    // Five cells are asked for, but the goal is 3 and one ball is already there, which leaves 2.
    const GoalCells chosen = Grid().SearchGridForItemInside(5, EItemType::Ball, 0);
    EXPECT_EQ(chosen.cells.size(), 2u);
    EXPECT_EQ(chosen.countInGrid, 1);
    EXPECT_TRUE(Grid().GetSuitableBubbleCells(2).cells.empty()) << "there is no bubble goal";
    EXPECT_EQ(Grid().CellsCanChangeToBoost(9), (CellStack{&Cell(2, 1), &Cell(3, 1), &Cell(4, 1)}));
}

}  // namespace
}  // namespace yumbo
