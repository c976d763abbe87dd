// What the player sees of a refill: new cubes come into sight at their column's top cell, never over the sky.
#include "BoardPlayTest.h"
#include "engine/core/Local.h"
#include "engine/gfx/Camera.h"
#include "engine/host/FrameCapture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gameflow/hud/header/GameplayHeaderBar.h"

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

}  // namespace
}  // namespace yumbo
