// The game's typefaces, found through Fontconfig and drawn by FreeType. Each character comes from the
// first face that has it; lighter faces are thickened to sit beside the main one. One set for each world.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/TextStyle.h"

namespace yumbo {

// In shares of the font size, from the pen on the baseline, y up.
struct GlyphMetrics {
    float advance = 0;
    Vec2 inkMin{};
    Vec2 inkMax{};
    // No face has the character, and these are the replacement mark's.
    bool missing = false;

    bool HasInk() const { return inkMax.x > inkMin.x && inkMax.y > inkMin.y; }
};

enum class HanForms { Simplified, Traditional, Japanese, Korean };

struct GlyphCoverage {
    int left = 0;  // of the first pixel, from the pen
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

class Fonts {
public:
    Fonts();
    ~Fonts();

    // Throws, naming the package to install, when a typeface is missing.
    static void CheckInstalled();

    // Japanese, Korean and the two Chinese scripts draw many of the same characters differently. Clear the glyph atlas
    // after a change.
    void SetHanForms(HanForms forms);

    const GlyphMetrics& Metrics(char32_t codePoint, FontWeight weight);
    // With `outline` above zero, the letter grown by that many pixels.
    GlyphCoverage Rasterize(char32_t codePoint, FontWeight weight, float pixelSize, float outline);

private:
    class Library;

    std::unique_ptr<Library> _library;
    std::unordered_map<std::uint64_t, GlyphMetrics> _metrics;
};

}  // namespace yumbo
