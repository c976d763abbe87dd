/*
 * Opens gaps in boards written as text and checks where items come to rest: past holes and blocks,
 * through portals, and while refreshing is held back. In a board's text, items enter a portal at
 * >n and leave it at <n. Pictures tell which cell owns an item, not where it is drawn, so two
 * tests look at positions or painted pixels instead. The last test covers the choice of border
 * pieces alone.
 */
#include "ProbeItem.h"
#include "board/grid/GridBorder.h"
#include "board/grid/GridManager.h"
#include "engine/core/Device.h"
#include "engine/core/Local.h"
#include "engine/gfx/Camera.h"
#include "engine/host/FrameCapture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/BoardTest.h"
#include "support/SmallestMove.h"

namespace yumbo {
namespace {

class GravityTest : public BoardTest {
protected:
    GravityTest() { ProbeItem::Register(); }

    // The pixels that lie further than `margin` cells from every usable cell.
    static std::vector<bool> OffTheBoard(float margin) {
        const Vec2 origin = Cell(1, 1).Position();
        const Vec2 size = Cell(2, 2).Position() - origin;
        const glm::ivec2 screen = Device::ScreenSize();
        std::vector<bool> off(static_cast<std::size_t>(screen.x * screen.y));
        for (int y = 0; y < screen.y; ++y) {
            for (int x = 0; x < screen.x; ++x) {
                // Turns the pixel's centre into cell units, in which the middle of cell (1, 1) is
                // at 1, 1 and a cell reaches 0.5 to each side. With a margin of 0.1, a pixel at
                // 1.55 is still near column 1 and one at 1.65 is not.
                const Vec2 at = (Camera::PointerToWorld({x + 0.5f, y + 0.5f}) - origin) / size + 1.f;
                bool near = false;
                for (GridIndex cell : PLAY_CELLS) {
                    near |= Cell(cell.x, cell.y).IsUseable() && std::abs(at.x - cell.x) < 0.5f + margin &&
                            std::abs(at.y - cell.y) < 0.5f + margin;
                }
                // Row by row, the same order in which the captured pixels are compared later.
                off[y * screen.x + x] = !near;
            }
        }
        return off;
    }
};

TEST_F(GravityTest, ItemsFallThroughHolesButNotPastBlocks) {
    Start(R"(
        g b         y
        . _         _
        y MetalLego b!
        r r         r)");
    TapAndSettle(1, 1);
    // In column 1 the g passes the hole and lands on the y. In the others the MetalLego and the
    // locked b stay put, so what falls stops on top of them and the cleared cells below stay
    // empty.
    EXPECT_EQ(Picture(), "p p p / . b y / g MetalLego b! / y _ _");
}

TEST_F(GravityTest, AHoldOrAReservationKeepsAGapOpenUntilItIsReleased) {
    Start("g b\ny y\nr r");
    Grid().LockRefresh();
    TakeOut({{1, 1}, {2, 1}});
    RunFor(1);
    EXPECT_EQ(Picture(), "g b / y y / _ _");

    Cell(1, 2).ReserveCell();
    Grid().UnlockRefresh();
    RunFrames();
    // The reserved cell keeps its y, which also holds up the g above it, so column 1 stands still
    // while column 2 falls and refills. The cells have changed hands already, though the items may
    // still be moving.
    EXPECT_EQ(Picture(), "g p / y b / _ y");
}

TEST_F(GravityTest, ItemsKeepTheirOrderThroughAPortal) {
    Start(R"(
        b   y<1
        g>1 r
        .   r)");
    TakeOut({{2, 1}, {2, 2}});
    Settle();
    // The g stands nearest the input, so it goes through first and lies below the b.
    EXPECT_EQ(Picture(), "p b / p g / . y");
}

TEST_F(GravityTest, AChainDrainsEachLinkAndThenDrawsNewItems) {
    Start(R"(
        .   .     r<2
        .   .     r
        b   y<1   r
        g>1 o>2   r)");
    TapAndSettle(3, 1);
    // Column 3 receives the o, then the y, then the g and the b from the far end of the chain.
    // Only then do new cubes fill the two columns behind.
    EXPECT_EQ(Picture(), ". . b / . . g / p p y / p p o");
}

TEST_F(GravityTest, ABlockAboveAnInputStarvesItsOutput) {
    Start(R"(
        g           g   r<1
        MetalLego   g   r
        b>1         y   r)");
    TapAndSettle(3, 1);
    // The b goes through, but the MetalLego lets nothing follow it. The output's column then stays
    // short, because it draws no new items of its own.
    EXPECT_EQ(Picture(), "g g _ / MetalLego g _ / _ y b");
}

TEST_F(GravityTest, ATapWhileItemsAreInsideAPortalLosesNone) {
    // A column of gum beside two of the smallest groups, the upper one coming out of the gum's portal.
    std::string rows;
    std::string after;
    for (int row = 2 * kSmallestGroup; row >= 1; --row) {
        const char* input = row == 2 * kSmallestGroup ? "<1" : "";
        rows += fmt::format("{} {}{}\n", row == 1 ? "Gum>1" : "Gum", row > kSmallestGroup ? "g" : "r", input);
        after += fmt::format("{}p Gum", after.empty() ? "" : " / ");
    }
    // The goal is twice the number of Gum pieces on the board, so it cannot end the level.
    Start(fmt::format("goal Gum {}", 4 * kSmallestGroup), rows);
    Tap(2, 1);
    RunFrames(2);
    Tap(2, 1);
    Settle();
    // The two taps empty all of column 2, and every piece of Gum has to arrive there. A lost one
    // would show as a p in that column.
    EXPECT_EQ(Picture(), after);
}

TEST_F(GravityTest, WhatFallsInShowsOnlyOverTheBoard) {
    // Small, as every frame is painted.
    world->SetScreenSize({360, 640});
    // A hole within a column, columns that start lower, cut corners, and a portal whose output has a hole above it.
    Start(R"(
        .   r   r   .
        r   r   r   .
        r   .   r   r<1
        r>1 r   r   r)");
    // The portals' sparks fly beyond the board by design.
    for (const Node* root : Local<Scene>().Roots()) {
        for (auto* sparks : root->GetAllInChildren<ParticleSystem>()) sparks->SetEnabled(false);
    }
    const std::vector<bool> off = OffTheBoard(0.1f);
    FrameCapture capture;
    // The board at rest is the reference: pixels off the board must look like this in each later
    // frame.
    const Bitmap still = capture.Take();

    for (GridIndex cell : PLAY_CELLS) {
        if (!Cell(cell.x, cell.y).IsEmpty()) Cell(cell.x, cell.y).ClearInsideItem(false, false);
    }
    // The cells were cleared directly and not by a move, so the refill has to be asked for.
    Grid().SetRefreshFlag(true);
    int frames = 0;
    // At least one frame must run, as the board may still count as at rest before the refill
    // begins.
    for (; frames == 0 || !Board().IsAtRest(); ++frames) {
        ASSERT_LT(frames, 600);
        RunFrames();
        const Bitmap frame = capture.Take();
        for (std::size_t i = 0; i < off.size(); ++i) {
            ASSERT_TRUE(!off[i] || frame.pixels[i] == still.pixels[i])
                << "frame " << frames << " at " << i % still.width << ", " << i / still.width;
        }
    }
    EXPECT_EQ(Picture(), ". p p . / p p p . / p . p p / p p p p");
}

TEST_F(GravityTest, NewItemsComeIntoSightAtOnceOnABoardOfAnyHeight) {
    for (const int rows : {2, 5, 9}) {
        std::string board;
        // Each row contains a pair, so the board has a move.
        for (int y = 0; y < rows; ++y) board += y % 2 ? "g g b\n" : "r r y\n";
        Start(board);
        for (int x = 1; x <= 3; ++x) Cell(x, rows).ClearInsideItem(false, false);
        Grid().SetRefreshFlag(true);
        RunFrames();

        // The upper edge of the top row: its middle plus half the distance between two rows.
        const float edge = Cell(1, rows).Position().y + (Cell(1, 2).Position().y - Cell(1, 1).Position().y) / 2;
        int frames = 1;
        for (; At(1, rows)->Position().y > edge; ++frames) {
            ASSERT_LT(frames, 120) << rows;
            RunFrames();
        }
        // As long as a whole board's refill takes to come into sight.
        EXPECT_LE(frames, 10) << rows << " rows";
        Settle();
    }
}

TEST(GridBorderTest, PiecesFollowTheUsableCellsAroundAPoint) {
    using enum GridBorder::ENodeSpriteType;
    // Lower left, lower right, upper left, upper right.
    EXPECT_EQ(GridBorder::PieceFor(false, true, false, false), TopLeftConcave);
    // With one usable cell, the piece is named after the corner of that cell which lies at the
    // point.
    EXPECT_EQ(GridBorder::PieceFor(false, false, true, false), DownRightConcave);
    // Both cells on the right are usable, so the point lies on the board's left edge.
    EXPECT_EQ(GridBorder::PieceFor(false, true, false, true), LeftLine);
    EXPECT_EQ(GridBorder::PieceFor(true, true, false, false), TopLine);
    EXPECT_EQ(GridBorder::PieceFor(true, false, false, true), BackSlashConvex);
    // With three usable cells, the piece is named after the side of the missing one, here the
    // upper left.
    EXPECT_EQ(GridBorder::PieceFor(true, true, false, true), TopLeftConvex);
    EXPECT_EQ(GridBorder::PieceFor(true, false, true, true), DownRightConvex);
}

}  // namespace
}  // namespace yumbo
