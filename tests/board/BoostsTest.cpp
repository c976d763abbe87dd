/*
 * Fires boosts on boards written as text and checks which cells they clear, when, and for what
 * score. StartWith surrounds the placed symbols with green cubes, whose goal serves as the counter
 * that GreenCleared reads. Tests of the final result let the board settle first, while tests of
 * timing stop at the first frame on which a condition holds.
 */
#include <map>

#include "ProbeItem.h"
#include "board/api/EItemType.h"
#include "board/boosts/Boost.h"
#include "engine/core/Time.h"
#include "support/BoardTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

class BoostsTest : public BoardTest {
protected:
    struct Placed {
        int x;
        int y;
        const char* symbol;
    };

    BoostsTest() { ProbeItem::Register(); }

    // A full board of green cubes, which are the goal, with these in it.
    void StartWith(std::initializer_list<Placed> placed, std::string_view statements = "") {
        // Keyed by cell, so a cell that is placed twice keeps the later symbol.
        std::map<std::pair<int, int>, std::string> symbols;
        for (const auto& [x, y, symbol] : placed) symbols[{x, y}] = symbol;
        std::string rows;
        for (int y = 9; y >= 1; --y) {
            // Rows are written from the top down, so y runs from 9 to 1. try_emplace supplies a g
            // only where nothing was placed.
            for (int x = 1; x <= 9; ++x) rows += symbols.try_emplace({x, y}, "g").first->second + (x < 9 ? " " : "\n");
        }
        // The goal is far more than these boards of 81 cells use up, so clearing green does not
        // win the level.
        Start(fmt::format("goal green 1000\n{}", statements), rows);
    }

    // Read from the goal and not from the cells, so cubes still count after others have fallen
    // into their places.
    static int GreenCleared() { return 1000 - GoalLeft(EItemType::Bead, EColor::Green); }

    // Runs until the cell is first empty, and tells when.
    double TimeCleared(int x, int y) {
        // A cell that is already empty gives the present time, so cells must be asked about in the
        // order in which they empty.
        EXPECT_TRUE(RunUntil([&] { return Cell(x, y).IsEmpty(); }, 5));
        return Time::Now();
    }
};

TEST_F(BoostsTest, EachBoostAndPairClearsItsShape) {
    struct Case {
        const char* name;
        int x, y;
        const char* tapped;
        const char* beside;  // To the right.
        int cleared;
        int score;
    };
    // The counts leave out the boosts themselves. A rocket takes a row of 9, so 8 green; a bomb
    // takes 3 by 3, or 2 by 2 in a corner. Rocket and bomb take three rows and three columns, 27 +
    // 27 - 9 = 45 cells, less 2. In the corner it is two of each, 18 + 18 - 4 = 32, less 2. Two
    // bombs take 7 by 7, which is 49 less 2.
    for (const Case& c : {
             Case{"rocket", 5, 5, "H", "g", 8, GroupScore(9)},
             {"bomb", 5, 5, "B", "g", 8, GroupScore(9)},
             {"bomb in a corner", 1, 1, "B", "g", 3, GroupScore(4)},
             {"cube", 5, 5, "Cube:green", "r", 79, GroupScore(80)},
             {"cube without its colour", 5, 5, "Cube:red", "g", 0, GroupScore(1)},
             {"rocket + rocket", 5, 5, "H", "H", 15, GroupScore(9)},
             {"rocket + bomb", 5, 5, "V", "B", 43, GroupScore(26) + GroupScore(18)},
             {"rocket + bomb in a corner", 1, 1, "V", "B", 30, GroupScore(17) + GroupScore(14)},
             {"bomb + bomb", 5, 5, "B", "B", 47, GroupScore(48)},
             {"cube + cube", 5, 5, "Cube:red", "Cube:blue", 79, GroupScore(80)},
             {"cube + rocket without its colour", 5, 5, "H", "Cube:red", 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        StartWith({{c.x, c.y, c.tapped}, {c.x + 1, c.y, c.beside}});
        TapAndSettle(c.x, c.y);
        EXPECT_EQ(GreenCleared(), c.cleared);
        EXPECT_EQ(Score(), c.score);
        // All 81 cells hold cubes again, so no boost is left over and no gap stayed open.
        EXPECT_EQ(CountOf(EItemType::Bead), 81);
        EXPECT_EQ(Moves(), 19);
    }
}

TEST_F(BoostsTest, OnlyTouchingBoostsGlow) {
    Start("H B g V");
    EXPECT_TRUE(At<Boost>(1, 1)->IsHighlighted());
    EXPECT_TRUE(At<Boost>(2, 1)->IsHighlighted());
    EXPECT_FALSE(At<Boost>(4, 1)->IsHighlighted());
}

TEST_F(BoostsTest, TheTwoStrongestOfThreeCombineAndTheThirdVanishes) {
    StartWith({{5, 5, "H"}, {6, 5, "B"}, {7, 5, "B"}});
    TapAndSettle(5, 5);
    EXPECT_EQ(audio.TimesPlayed(EClipName::BombBombBlast), 1);
    // The 7 by 7 cells around the tapped one, less the three boosts. If the rocket fired as well,
    // the two ends of its row would make it 48.
    EXPECT_EQ(GreenCleared(), 46);
}

TEST_F(BoostsTest, ARocketStepsOutwardsAndSetsOffWhatItHits) {
    StartWith({{1, 1, "H"}, {3, 1, "B"}, {9, 1, "V"}});
    Tap(1, 1);
    const double near = TimeCleared(2, 1);
    // The reservation keeps cubes from falling into the rocket's path while it is still under way.
    EXPECT_TRUE(Cell(2, 1).IsReserve());
    // Column 6 is four steps of 0.04 seconds beyond column 2.
    EXPECT_NEAR(TimeCleared(6, 1) - near, 4 * 0.04, 0.02);
    EXPECT_NEAR(TimeCleared(3, 2) - near, 0.04 + 0.2, 0.05) << "a bomb waits before it fires";
    Settle();
    // The row holds 6 green besides its three boosts. The bomb adds the 3 above it in row 2, and
    // the upright rocket the 8 above itself.
    EXPECT_EQ(GreenCleared(), 6 + 3 + 8);
    EXPECT_EQ(CountOf(EItemType::Bead), 81);
}

TEST_F(BoostsTest, ABlastBreaksALockAndSparesWhatIsUnderIt) {
    Start("H r! MetalLego g");
    TapAndSettle(1, 1);
    // Counted, not placed: a board left without a move is shuffled.
    EXPECT_EQ(CountOf(EItemType::Prison) + CountOf(EItemType::MetalLego), 0) << Picture();
    EXPECT_EQ(Grid().SearchForItem({EItemType::Bead, EColor::Red}).size(), 1u) << Picture();
    // The rocket, the MetalLego and the g are replaced by new purple cubes. The red cube stays, as
    // the blast was spent on its lock.
    EXPECT_EQ(Grid().SearchForItem({EItemType::Bead, EColor::Purple}).size(), 3u) << Picture();
    EXPECT_EQ(Score(), GroupScore(3));
}

TEST_F(BoostsTest, ACubeTurnsItsColourIntoBoostsThatFireInTurn) {
    struct Case {
        const char* second;
        EItemType type;
        EClipName blast;
    };
    for (const auto& [second, type, blast] :
         {Case{"H", EItemType::Rocket, EClipName::RocketExplosion}, {"B", EItemType::Bomb, EClipName::BombExplosion}}) {
        // No red cube is in reach of another, and the far ones are beyond what a late bolt can cover.
        StartWith({{1, 1, second}, {2, 1, "Cube:red"}, {3, 9, "r"}, {6, 5, "r"}, {9, 7, "r"}});
        Tap(1, 1);
        ASSERT_TRUE(RunUntil([&] { return TypeAt(3, 9) == type && TypeAt(6, 5) == type && TypeAt(9, 7) == type; }, 2));

        std::vector<double> times;
        for (int fired = 1; fired <= 3; ++fired) {
            // Equality is deliberate: two blasts in the same frame would skip a count, and the
            // wait would fail.
            ASSERT_TRUE(RunUntil([&] { return audio.TimesPlayed(blast) == fired; }, 3));
            times.push_back(Time::Now());
        }
        EXPECT_NEAR(times[1] - times[0], 0.65, 0.03);
        EXPECT_NEAR(times[2] - times[1], 0.65, 0.03);
        Settle();
        EXPECT_EQ(CountOf(EItemType::Bead), 81);
    }
}

TEST_F(BoostsTest, TwoCubesClearTheBoardInRings) {
    StartWith({{5, 5, "Cube:red"}, {6, 5, "Cube:red"}});
    Tap(5, 5);
    // The figures match cells grouped by their rounded distance from (5, 5): eight at distance 1,
    // less the second cube, then twelve, then sixteen.
    for (int cleared : {7, 7 + 12, 7 + 12 + 16}) {
        const int before = GreenCleared();
        ASSERT_TRUE(RunUntil([&] { return GreenCleared() > before; }, 3));
        // The wait ends at the first change, so a ring that went cell by cell would show too small
        // a count here.
        EXPECT_EQ(GreenCleared(), cleared);
    }
}

TEST_F(BoostsTest, ACubePassesOverCellsThatAnotherBlastEmptiedAndCountsOnce) {
    StartWith({{1, 1, "H"}, {3, 1, "Cube:green"}, {5, 1, "B"}}, "goal Cube 5");
    TapAndSettle(1, 1);
    // The three blasts overlap, yet each green cube counts once: 81 cells less the 3 boosts.
    EXPECT_EQ(GreenCleared(), 78);
    EXPECT_EQ(GoalLeft(EItemType::Cube), 4);
}

TEST_F(BoostsTest, ACombinationOnTheLastMoveBlastsBeforeTheLevelIsDecided) {
    Start("moves 2\ngoal green 1", SmallestGroup("r") + " B B g");
    Tap(1, 1);
    RunFrames(5);
    ASSERT_TRUE(At(1, 1)->IsMoving());
    // This spends the last move while cubes are still falling. The g two cells to the right meets
    // the goal only once the pair has blasted, so a verdict before that would be a loss.
    Tap(kSmallestGroup + 1, 1);
    RunFor(3);
    EXPECT_TRUE(Level().IsObjectiveAchive(EItemType::Bead, static_cast<int>(EColor::Green)));
    EXPECT_FALSE(IsOpen("OutOfMoveScreen"));
}

TEST_F(BoostsTest, SkippedBlastsChainAtOnceAndEachKeepsItsOwnCells) {
    // The pool's first rocket has led a cross before.
    StartWith({{5, 5, "H"}, {6, 5, "H"}});
    TapAndSettle(5, 5);

    StartWith({{2, 2, "B"}, {1, 1, "B"}, {3, 3, "V"}});
    At<Boost>(2, 2)->ImmediateBlastForSkip();
    // No frame has run, so the whole chain happens inside the call. The first bomb's 3 by 3 holds
    // 6 green besides the three boosts, and the upright rocket adds the 6 cells of column 3 above
    // it.
    EXPECT_EQ(GreenCleared(), 6 + 6);
    EXPECT_TRUE(audio.played.empty());
    EXPECT_FALSE(Cell(3, 9).IsReserve());
}

}  // namespace
}  // namespace yumbo
