// Splits a text into lines. Lengths are in shares of the font size, so trying a smaller size is the
// same as trying a wider box.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Markup.h"

namespace yumbo {

struct TextLine {
    int begin = 0;
    int end = 0;
    float width = 0;
    float scale = 1;  // of its largest character
};

struct BrokenText {
    std::vector<TextLine> lines;  // from the top down
    Vec2 extent{};
    bool splitsWord = false;
};

class LineBreaker {
public:
    LineBreaker(std::string_view text, const TextStyle& style);

    const std::vector<StyledCharacter>& Characters() const { return _characters; }
    float Advance(int index) const { return _advances[index]; }

    BrokenText Break(float width) const;

private:
    void BreakParagraph(int begin, int end, float width, BrokenText& text) const;
    void AddLine(int begin, int end, BrokenText& text) const;

    std::vector<StyledCharacter> _characters;
    std::vector<float> _advances;
    float _lineHeight;
};

}  // namespace yumbo
