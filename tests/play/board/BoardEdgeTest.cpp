// What the player sees at the board's edges: new cubes come into sight at their column's top cell, never over the sky,
// and collected ones fly to their goal from inside the frame.
#include "BoardPlayTest.h"
#include "engine/core/Local.h"
#include "engine/gfx/Camera.h"
#include "engine/host/FrameCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gameflow/hud/header/GameplayHeaderBar.h"
#include "presentation/flyers/QuadraticBezierItem.h"

namespace yumbo {
namespace {

class BoardEdgeTest : public BoardPlayTest {
protected:
    // Pixel rows from the top, first included and last not.
    struct Rows {
        int first = 0;
        int last = 0;
    };

    // Between the bar above the board and the board's frame, over the whole width.
    static Rows SkyAbove(int topRow) {
        constexpr int kMarginPixels = 6;
        const Vec2 cell = Board().GetCellPosition(1, topRow + 1) - Board().GetCellPosition(1, topRow);
        // The frame reaches a little beyond the cells.
        const Vec2 frameTop = Board().GetCellPosition(1, topRow) + cell * 0.9f;
        Node* band = nullptr;
        for (const Node* root : Local<Scene>().Roots()) {
            if (auto* bar = root->GetInChildren<GameplayHeaderBar>()) band = bar->GetNode().FindDeep("Band");
        }
        if (!band) throw std::runtime_error("no bar above the board");
        const float barBottom = band->Require<ui::RectTransform>().WorldRect().min.y;
        return {static_cast<int>(Camera::WorldToPointer({0, barBottom}).y) + kMarginPixels,
                static_cast<int>(Camera::WorldToPointer(frameTop).y) - kMarginPixels};
    }

    // The rows of the first pixel that differs, or nothing.
    static std::optional<Vec2> FirstChange(const Bitmap& before, const Bitmap& after, Rows rows) {
        for (int y = rows.first; y < rows.last; ++y) {
            for (int x = 0; x < before.width; ++x) {
                if (before.At(x, y) != after.At(x, y)) return Vec2{x, y};
            }
        }
        return std::nullopt;
    }

    FrameCapture capture;
};

TEST_F(BoardEdgeTest, NoCubeCrossesTheSkyAboveALowBoard) {
    game->StartText(R"(moves 20
goal red 30
group ? red blue yellow green
board at 1 1
r r r b b y y g g
r r b b y y g g r
b b y y g g r r b)");
    const Rows sky = SkyAbove(3);
    ASSERT_GT(sky.last - sky.first, 200);
    game->Wait(1);
    const Bitmap still = capture.Take();
    game->Wait(1);
    ASSERT_FALSE(FirstChange(still, capture.Take(), sky)) << "the sky moves by itself";

    game->TapCell({5, 2});
    int frames = 0;
    for (; !Board().IsAtRest() && frames < 600; ++frames) {
        game->Frame();
        const auto change = FirstChange(still, capture.Take(), sky);
        ASSERT_FALSE(change) << "frame " << frames << " at " << change->x << ", " << change->y;
    }
    // Cubes were falling in the frames watched; they enter at the top cell, so a low board fills within a quarter of
    // a second.
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 20);
}

// However low the board, what a group clears flies to its goal from inside the board's frame: until it has risen above
// the board, no flyer goes below the middle of the lowest row, where its picture would cross the frame, nor past the
// sides. Where there is room below, as under the top row of a tall board, the flight still dips before it rises.
TEST_F(BoardEdgeTest, CollectedCubesStayInsideTheFrameOfABoardOfAnyHeight) {
    constexpr float kWithin = 0.01f;  // world units
    for (int rows = 1; rows <= PLAY_SIZE; ++rows) {
        // A red pair in the top row and another in the bottom row; none between.
        std::string board;
        for (int row = rows; row >= 1; --row)
            board += row == rows || row == 1 ? "r r b g y g b\n" : row % 2 ? "b g y g b y g\n" : "g y b y g b y\n";
        game->StartText("moves 20\ngoal red 40\ngroup ? blue green yellow\nboard at 1 1\n" + board);
        const Vec2 cell = Board().GetCellPosition(2, 2) - Board().GetCellPosition(1, 1);
        const Vec2 lowest = Board().GetCellPosition(1, 1);
        const Vec2 highest = Board().GetCellPosition(7, rows);
        const float left = lowest.x - cell.x / 2;
        const float right = highest.x + cell.x / 2;
        const float top = highest.y + cell.y / 2;

        // On two rows, one tap takes both pairs.
        for (const int row : rows <= 2 ? std::vector{rows} : std::vector{rows, 1}) {
            game->TapCell({1, row});
            float deepest = std::numeric_limits<float>::max();
            int flying = 0;
            for (int frame = 0; frame < 600 && (frame < 2 || flying > 0 || !Board().IsAtRest()); ++frame) {
                game->Frame();
                flying = 0;
                for (const Node* root : Local<Scene>().Roots()) {
                    if (!root->ActiveSelf() || !root->Get<QuadraticBezierItem>()) continue;
                    ++flying;
                    const Vec2 at = root->Position();
                    if (at.y >= top) continue;
                    deepest = std::min(deepest, at.y);
                    EXPECT_GE(at.y, lowest.y - kWithin) << rows << " rows, row " << row << ", frame " << frame;
                    EXPECT_GE(at.x, left - kWithin) << rows << " rows, row " << row << ", frame " << frame;
                    EXPECT_LE(at.x, right + kWithin) << rows << " rows, row " << row << ", frame " << frame;
                }
            }
            ASSERT_LT(deepest, top) << rows << " rows, row " << row << ": nothing flew";
            if (rows == PLAY_SIZE && row == rows)
                EXPECT_LT(deepest, Board().GetCellPosition(1, row).y - cell.y) << "a tall board's top row dips";
        }
    }
}

}  // namespace
}  // namespace yumbo
