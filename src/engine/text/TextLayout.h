// A text set in a box: wrapped, aligned and shrunk to fit. Setting what it already has costs nothing,
// and the work is done only when a result is asked for.
//
// Characters are drawn left to right as given. A paragraph with Arabic script is taken to be shaped
// and reversed already, so it is wrapped from its end and still reads from the top line down.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/text/TextStyle.h"

namespace yumbo {

// A visible character in its place.
struct PlacedGlyph {
    char32_t codePoint;
    FontWeight weight;
    float size;
    std::optional<Color> color;  // from markup
    Vec2 origin;                 // on the baseline
    Quad rest;                   // the box round its ink
    Quad corners;                // where that box is drawn; move these to animate the letter
};

class TextLayout {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);
    // In local space. Along an axis without extent the text is only aligned to the box, not wrapped or shrunk.
    void SetBox(const Rect& box);

    // The room that the text takes at its full size when wrapped to a width, whatever the box.
    Vec2 PreferredSize(float width = kUnlimited) const;

    // The size after shrinking.
    float FittedSize() const { return Placed().size; }
    int LineCount() const { return Placed().lineCount; }
    bool Overflows() const { return Placed().overflows; }
    // Whether a line had to break inside a word, for want of room even at the smallest size.
    bool SplitsWord() const { return Placed().splitsWord; }
    // The characters that no font has.
    std::u32string MissingGlyphs() const;

    // Round the letters as they rest, in local space; empty without any.
    Rect InkBounds() const;

    // Changes to `corners` last until the text, style or box changes.
    std::span<PlacedGlyph> Glyphs() { return Placed().glyphs; }

    // Where a caret stands before the character at an index (code points, tags not counted): halfway up the line.
    Vec2 CaretPosition(std::size_t index) const;
    std::size_t CaretIndexAt(Vec2 point) const;

    // Draws through the list's transform. `color` fills the letters; its alpha also fades the outline.
    void Draw(DrawList& list, Color color);

private:
    struct Placement {
        std::vector<PlacedGlyph> glyphs;
        std::vector<Vec2> carets;
        float size = 0;
        int lineCount = 0;
        bool overflows = false;
        bool splitsWord = false;
    };
    struct Measurement {
        float width;
        Vec2 size;
    };

    // Forgets what was worked out for digits that are now drawn otherwise.
    void FollowDigitForms() const;
    Placement& Placed() const;
    Placement Place() const;
    float ChooseRasterScale(float pixelsPerUnit);

    std::string _text;
    TextStyle _style;
    Rect _box{};
    mutable std::optional<Placement> _placement;
    mutable std::vector<Measurement> _measurements;
    mutable uint32_t _digitForms = 0;
    float _lastPixelsPerUnit = 0;
    float _rasterScale = 0;
};

}  // namespace yumbo
