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
    // A line ends where the language would rather not: before Farsi's را, after Russian's в, between Korean's 한 and
    // 번, inside Japanese もう一度.
    bool takesAvoidedBreak = false;
};

class LineBreaker {
public:
    LineBreaker(std::string_view text, const TextStyle& style);

    const std::vector<StyledCharacter>& Characters() const { return _characters; }
    float Advance(int index) const { return _advances[index]; }

    // Chinese breaks only where it marks that it may (<wbr>) and after a clause, and reports `splitsWord` where a word
    // is wider than the line; one that `keepsClauses` breaks only after a comma or a full stop. What a player wrote
    // breaks between any two Chinese characters.
    BrokenText Break(float width, bool keepsClauses = false) const;
    // Whether there is Chinese writing that `keepsClauses` would break otherwise.
    bool HoldsChinese() const { return _holdsChinese; }

private:
    void BreakParagraph(int begin, int end, float width, bool keepsClauses, BrokenText& text) const;
    void AddLine(int begin, int end, BrokenText& text) const;

    std::vector<StyledCharacter> _characters;
    std::vector<float> _advances;
    float _lineHeight;
    bool _marksWords;  // the text is the game's own, with markup
    bool _holdsChinese = false;
};

}  // namespace yumbo
