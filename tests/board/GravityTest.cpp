#include "ProbeItem.h"
#include "board/grid/GridBorder.h"
#include "support/BoardTest.h"

namespace yumbo {
namespace {

class GravityTest : public BoardTest {
protected:
    GravityTest() { ProbeItem::Register(); }
};

TEST_F(GravityTest, ItemsFallThroughHolesButNotPastBlocks) {
    Start(R"(
        g b         y
        . _         _
        y MetalLego b!
        r r         r)");
    TapAndSettle(1, 1);
    EXPECT_EQ(Picture(), "p p p / . b y / g MetalLego b! / y _ _");
}

TEST_F(GravityTest, AHoldOrAReservationKeepsAGapOpenUntilItIsReleased) {
    Start("g b\ny y\nr r");
    Grid().LockRefresh();
    Tap(1, 1);
    RunFor(1);
    EXPECT_EQ(Picture(), "g b / y y / _ _");

    Cell(1, 2).ReserveCell();
    Grid().UnlockRefresh();
    RunFrames();
    EXPECT_EQ(Picture(), "g p / y b / _ y");
}

TEST_F(GravityTest, ItemsKeepTheirOrderThroughAPortal) {
    Start(R"(
        b   y<1
        g>1 r
        .   r)");
    TapAndSettle(2, 1);
    EXPECT_EQ(Picture(), "p b / p g / . y");
}

TEST_F(GravityTest, AChainDrainsEachLinkAndThenDrawsNewItems) {
    Start(R"(
        .   .     r<2
        .   .     r
        b   y<1   r
        g>1 o>2   r)");
    TapAndSettle(3, 1);
    EXPECT_EQ(Picture(), ". . b / . . g / p p y / p p o");
}

TEST_F(GravityTest, ABlockAboveAnInputStarvesItsOutput) {
    Start(R"(
        g           g   r<1
        MetalLego   g   r
        b>1         y   r)");
    TapAndSettle(3, 1);
    EXPECT_EQ(Picture(), "g g _ / MetalLego g _ / _ y b");
}

TEST_F(GravityTest, ATapWhileItemsAreInsideAPortalLosesNone) {
    Start("goal Gum 9", R"(
        Gum   g<1
        Gum   g
        Gum   r
        Gum>1 r)");
    Tap(2, 1);
    RunFrames(2);
    Tap(2, 1);
    Settle();
    EXPECT_EQ(Picture(), "p Gum / p Gum / p Gum / p Gum");
}

TEST(GridBorderTest, PiecesFollowTheUsableCellsAroundAPoint) {
    using enum GridBorder::ENodeSpriteType;
    // Lower left, lower right, upper left, upper right.
    EXPECT_EQ(GridBorder::PieceFor(false, true, false, false), TopLeftConcave);
    EXPECT_EQ(GridBorder::PieceFor(false, false, true, false), DownRightConcave);
    EXPECT_EQ(GridBorder::PieceFor(false, true, false, true), LeftLine);
    EXPECT_EQ(GridBorder::PieceFor(true, true, false, false), TopLine);
    EXPECT_EQ(GridBorder::PieceFor(true, false, false, true), BackSlashConvex);
    EXPECT_EQ(GridBorder::PieceFor(true, true, false, true), TopLeftConvex);
    EXPECT_EQ(GridBorder::PieceFor(true, false, true, true), DownRightConvex);
}

}  // namespace
}  // namespace yumbo
