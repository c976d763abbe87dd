#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Local.h"
#include "engine/text/Fonts.h"
#include "engine/text/Scripts.h"

namespace yumbo {
namespace {

// Japanese words end in hiragana, so a phrase begins where other writing follows it. お and ご lead a word.
bool StartsJapanesePhrase(char32_t before, char32_t after) {
    const auto isPrefix = [](char32_t c) { return c == U'お' || c == U'ご'; };
    if (scripts::EndsClause(before) || before == U'を') return true;
    return scripts::IsHiragana(before) && !isPrefix(before) && !scripts::IsHiragana(after);
}

// How a paragraph without spaces between its words may break.
struct Breaking {
    bool isJapanese = false;
    bool keepsClauses = false;
    bool marksBreaks = false;  // by <wbr>: elsewhere only a clause's end breaks it
};

bool MayBreakBetween(char32_t before, const StyledCharacter& next, Breaking breaking) {
    const char32_t after = next.codePoint;
    if (before == U' ' || after == U' ') return true;
    if (before == U'-') return after >= U'A';
    if (breaking.isJapanese && !StartsJapanesePhrase(before, after)) return false;
    const bool besideIdeograph = scripts::IsIdeographic(before) || scripts::IsIdeographic(after);
    if (!breaking.isJapanese && !scripts::EndsClause(before)) {
        if (breaking.keepsClauses && scripts::IsIdeographic(before) && scripts::IsIdeographic(after)) return false;
        if (breaking.marksBreaks && besideIdeograph && !next.mayBreakBefore) return false;
    }
    return besideIdeograph && scripts::MayEndLine(before) && scripts::MayStartLine(after);
}

}  // namespace

LineBreaker::LineBreaker(std::string_view text, const TextStyle& style)
    : _characters(ParseMarkup(text, style)), _lineHeight(style.lineHeight) {
    Fonts& fonts = Local<Fonts>();
    _advances.reserve(_characters.size());
    bool holdsKana = false;
    for (const StyledCharacter& character : _characters) {
        _advances.push_back(fonts.Metrics(character.codePoint, character.weight).advance * character.scale);
        _holdsChinese |= scripts::IsIdeographic(character.codePoint);
        holdsKana |= scripts::IsKana(character.codePoint);
    }
    _holdsChinese &= !holdsKana;
}

BrokenText LineBreaker::Break(float width, bool keepsClauses) const {
    BrokenText text;
    const int count = static_cast<int>(_characters.size());
    for (int begin = 0, end = 0; end <= count; ++end) {
        if (end < count && _characters[end].codePoint != U'\n') continue;
        BreakParagraph(begin, end, width, keepsClauses, text);
        begin = end + 1;
    }
    return text;
}

void LineBreaker::BreakParagraph(int begin, int end, float width, bool keepsClauses, BrokenText& text) const {
    const auto holds = [&](bool (*isOfScript)(char32_t)) {
        return std::ranges::any_of(_characters.begin() + begin, _characters.begin() + end, isOfScript,
                                   &StyledCharacter::codePoint);
    };
    const bool reversed = holds(scripts::IsArabic);
    const Breaking breaking{.isJapanese = holds(scripts::IsKana),
                            .keepsClauses = keepsClauses,
                            .marksBreaks = std::any_of(_characters.begin() + begin, _characters.begin() + end,
                                                       [](const StyledCharacter& c) { return c.mayBreakBefore; })};
    // Positions below count characters in reading order.
    const int count = end - begin;
    const auto indexOf = [&](int position) { return reversed ? end - 1 - position : begin + position; };
    const auto characterAt = [&](int position) -> const StyledCharacter& { return _characters[indexOf(position)]; };
    const auto at = [&](int position) { return characterAt(position).codePoint; };
    const auto addLine = [&](int first, int last) {
        reversed ? AddLine(end - last, end - first, text) : AddLine(begin + first, begin + last, text);
    };

    // Russian keeps a one-letter word (в, с, и, я) with the word after it: a break at the blanks that follow one.
    const auto followsLoneLetter = [&](int position) {
        if (at(position - 1) != U' ' && at(position) != U' ') return false;
        int letter = position - 1;
        while (letter >= 0 && at(letter) == U' ') --letter;
        if (letter < 0 || !scripts::IsCyrillic(at(letter))) return false;
        return letter == 0 || std::u32string_view(U" («„\"'").find(at(letter - 1)) != std::u32string_view::npos;
    };

    int first = 0;
    do {
        int next = first;
        int lastChance = first;
        int lastLoneLetter = first;  // a break that only a one-letter word stands against
        for (float used = 0; next < count; ++next) {
            if (next > first && MayBreakBetween(at(next - 1), characterAt(next), breaking))
                (followsLoneLetter(next) ? lastLoneLetter : lastChance) = next;
            used += _advances[indexOf(next)];
            if (used > width && next > first) break;
        }
        if (next == count) return addLine(first, count);

        if (lastChance == first) lastChance = lastLoneLetter;
        text.splitsWord |= lastChance == first;
        if (lastChance > first) next = lastChance;
        int last = next;
        while (last > first && at(last - 1) == U' ') --last;
        addLine(first, last);
        for (first = next; first < count && at(first) == U' ';) ++first;
    } while (first < count);
}

void LineBreaker::AddLine(int begin, int end, BrokenText& text) const {
    TextLine line{begin, end, std::accumulate(_advances.begin() + begin, _advances.begin() + end, 0.f),
                  begin == end ? 1.f : 0.f};
    for (int i = begin; i < end; ++i) line.scale = std::max(line.scale, _characters[i].scale);
    text.extent = {std::max(text.extent.x, line.width), text.extent.y + line.scale * _lineHeight};
    text.lines.push_back(line);
}

}  // namespace yumbo
