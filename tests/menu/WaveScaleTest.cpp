/*
 * Plays the pop-in of three titles frame by frame and compares each letter's current corners with
 * its corners at rest. Gaps may not shrink, some letter must grow well past its size, and after 60
 * frames the letters must lie at rest again.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "menu/episodes/TM_WaveScale.h"
#include "support/WidgetTest.h"

namespace yumbo {
namespace {

class WaveScaleTest : public WidgetTest {};

// Taking the extreme of all four corners makes the result independent of their order, even for a
// turned or mirrored letter.
float Left(const Quad& quad) { return std::min({quad[0].x, quad[1].x, quad[2].x, quad[3].x}); }
float Right(const Quad& quad) { return std::max({quad[0].x, quad[1].x, quad[2].x, quad[3].x}); }

// Heavy letters stand a pixel or two apart: any of that gap taken, and they read as one smudge.
TEST_F(WaveScaleTest, LettersPopInNoCloserToTheirNeighboursThanAtRest) {
    for (const char* title : {"Seashell Shore", "Wim", "Il ill"}) {
        Node& node = canvas->GetNode().AddChild("Title");
        ui::RectOf(node).SetSize({900, 170});
        auto& label = node.Add<ui::Label>(TextStyle{.size = 84, .outline = 0.1f, .drop = 0.06f});
        auto& wave = node.Add<TM_WaveScale>();
        wave.Initialization();
        wave.SetText(title);
        RunFrames();
        wave.Animate();

        // Without this flag a wave that moves nothing would pass the check of the gaps.
        bool grew = false;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            const auto glyphs = label.Typeset().Glyphs();
            for (std::size_t i = 1; i < glyphs.size(); ++i) {
                const PlacedGlyph& before = glyphs[i - 1];
                const PlacedGlyph& after = glyphs[i];
                // At rest the boxes round the ink may touch, or overlap a little where a pair is kerned.
                EXPECT_GE(Left(after.corners) - Right(before.corners), Left(after.rest) - Right(before.rest) - 0.01f)
                    << title << ", letter " << i << ", frame " << frame;
            }
            for (const PlacedGlyph& glyph : glyphs) {
                // Corners 0 and 2 lie across from each other, so their difference in y is the
                // letter's height; it must at some point exceed the height at rest by more than a
                // fifth.
                grew |= std::abs(glyph.corners[2].y - glyph.corners[0].y) >
                        std::abs(glyph.rest[2].y - glyph.rest[0].y) * 1.2f;
            }
        }
        EXPECT_TRUE(grew) << title << ": the letters still overshoot as they pop";
        for (const PlacedGlyph& glyph : label.Typeset().Glyphs()) {
            for (std::size_t i = 0; i < glyph.corners.size(); ++i)
                EXPECT_LT(glm::distance(glyph.corners[i], glyph.rest[i]), 0.01f) << title << ": all at rest";
        }
        Destroy(node);
        RunFrames();
    }
}

}  // namespace
}  // namespace yumbo
