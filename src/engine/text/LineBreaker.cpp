#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>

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

// Words that lead the next phrase and stay on its line, as in もう一度, この色 and 少しの間.
constexpr std::u32string_view kJapaneseLeaders[] = {U"もう",   U"この",   U"その",   U"あの",   U"どの",  U"同じ",
                                                    U"こんな", U"そんな", U"あんな", U"どんな", U"少しの"};

// A verb's stem before the kanji of the verb that it is joined to, as in 落とし続ける, 取り出す. に is the particle.
bool JoinsJapaneseVerbs(char32_t before, char32_t after) {
    return std::u32string_view(U"いきぎしじちひびみり").find(before) != std::u32string_view::npos && after >= 0x4E00 &&
           after <= 0x9FFF;
}

// Farsi keeps the object marker, the copula and the light verb of a compound verb with the word before them:
// جمع کن, ضربه بزن, باز می‌کند, صفر شدن, فراری بدهد.
constexpr std::u32string_view kFarsiFollowers[] = {
    // the object marker and the copula
    U"را", U"است", U"هست",
    // کردن
    U"کن", U"کنی", U"کند", U"کنید", U"کنند", U"بکن", U"کرد", U"کردی", U"کرده", U"کرده‌ای", U"کردن", U"نکرد",
    U"می‌کند", U"می‌کنی", U"می‌کنید", U"می‌کنند", U"می‌کنیم",
    // شدن
    U"شد", U"شدی", U"شده", U"شدن", U"نشد", U"نشده", U"شو", U"شوی", U"شود", U"شوند", U"نشو", U"می‌شود",
    U"می‌شوی", U"می‌شوند", U"نمی‌شود",
    // زدن
    U"بزن", U"بزنید", U"بزنند", U"زد",
    // دادن
    U"بده", U"بدهد", U"بدهید", U"دادن", U"می‌دهد", U"می‌دهی", U"می‌دهند",
    // گرفتن
    U"بگیر", U"می‌گیرد"};

// Korean keeps a native numeral with the word it counts: 한 번, 세 개, 두 줄. As a word of its own, each of these
// only ever stands before a noun.
constexpr std::u32string_view kKoreanNumerals[] = {U"한",   U"두",   U"세",   U"네", U"다섯", U"여섯",
                                                   U"일곱", U"여덟", U"아홉", U"열", U"스무", U"몇"};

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
    : _characters(ParseMarkup(text, style)), _lineHeight(style.lineHeight), _marksWords(style.markup) {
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
    const bool isJapanese = holds(scripts::IsKana);
    // The game's Chinese marks where its lines may break, so writing that marks none is taken to be one word between
    // clauses. What a player wrote (no markup) breaks anywhere.
    const bool isChinese = !isJapanese && _marksWords && holds(scripts::IsIdeographic);
    const Breaking breaking{
        .isJapanese = isJapanese,
        .keepsClauses = keepsClauses,
        .marksBreaks = isChinese || std::any_of(_characters.begin() + begin, _characters.begin() + end,
                                                [](const StyledCharacter& c) { return c.mayBreakBefore; })};
    // Positions below count characters in reading order.
    const int count = end - begin;
    const auto indexOf = [&](int position) { return reversed ? end - 1 - position : begin + position; };
    const auto characterAt = [&](int position) -> const StyledCharacter& { return _characters[indexOf(position)]; };
    const auto at = [&](int position) { return characterAt(position).codePoint; };
    const auto addLine = [&](int first, int last) {
        reversed ? AddLine(end - last, end - first, text) : AddLine(begin + first, begin + last, text);
    };

    // The letters of the word after the blanks at a break, without the punctuation that ends it.
    const auto wordAfter = [&](int position) {
        while (position < count && at(position) == U' ') ++position;
        int wordEnd = position;
        while (wordEnd < count && at(wordEnd) != U' ') ++wordEnd;
        std::u32string word;
        for (int i = position; i < wordEnd; ++i) word += at(i);
        word = scripts::ArabicLettersOf(word);
        while (!word.empty() && !scripts::IsArabic(word.back()) && word.back() != U'\u200C') word.pop_back();
        return word;
    };
    const auto holdsAt = [&](int start, std::u32string_view word) {
        if (start < 0 || start + static_cast<int>(word.size()) > count) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (at(start + static_cast<int>(i)) != word[i]) return false;
        }
        return true;
    };
    // Where the word before the blanks at a break begins and ends.
    const auto wordBefore = [&](int position) {
        int last = position;
        while (last > 0 && at(last - 1) == U' ') --last;
        int first = last;
        while (first > 0 && at(first - 1) != U' ') --first;
        return std::pair{first, last};
    };
    // Russian keeps a one-letter word (в, с, и, я) with the word after it: a break at the blanks that follow one.
    const auto followsLoneLetter = [&](int position) {
        auto [first, last] = wordBefore(position);
        if (last - first == 2 && std::u32string_view(U"(«„\"'").find(at(first)) != std::u32string_view::npos) ++first;
        return last - first == 1 && scripts::IsCyrillic(at(first));
    };
    const auto followsKoreanNumeral = [&](int position) {
        const auto [first, last] = wordBefore(position);
        return std::ranges::any_of(kKoreanNumerals, [&](std::u32string_view numeral) {
            return static_cast<int>(numeral.size()) == last - first && holdsAt(first, numeral);
        });
    };
    const auto endsLeader = [&](int position) {
        return std::ranges::any_of(kJapaneseLeaders, [&](std::u32string_view leader) {
            return holdsAt(position - static_cast<int>(leader.size()), leader);
        });
    };
    const auto leadsJapanesePhrase = [&](int position) {
        return JoinsJapaneseVerbs(at(position - 1), at(position)) || endsLeader(position);
    };
    // A leader is a word of its own, so a phrase also begins with it after a particle: しばらくしてから / もう一度.
    const auto beginsWithLeader = [&](int position) {
        return std::u32string_view(U"はがをにへでもとてらば").find(at(position - 1)) != std::u32string_view::npos &&
               std::ranges::any_of(kJapaneseLeaders,
                                   [&](std::u32string_view leader) { return holdsAt(position, leader); });
    };
    // A break that the language's typesetting avoids, taken only where a line has no other.
    const auto isAvoided = [&](int position) {
        if (breaking.isJapanese) return leadsJapanesePhrase(position);
        if (at(position - 1) != U' ' && at(position) != U' ') return false;
        return followsLoneLetter(position) || followsKoreanNumeral(position) ||
               (reversed && std::ranges::find(kFarsiFollowers, wordAfter(position)) != std::end(kFarsiFollowers));
    };

    int first = 0;
    do {
        int next = first;
        int lastChance = first;
        int lastAvoided = first;
        for (float used = 0; next < count; ++next) {
            if (next > first && (MayBreakBetween(at(next - 1), characterAt(next), breaking) ||
                                 (breaking.isJapanese && beginsWithLeader(next))))
                (isAvoided(next) ? lastAvoided : lastChance) = next;
            used += _advances[indexOf(next)];
            if (used > width && next > first) break;
        }
        if (next == count) return addLine(first, count);

        if (lastChance == first) {
            lastChance = lastAvoided;
            text.takesAvoidedBreak |= lastAvoided > first;
        }
        text.splitsWord |= lastChance == first;
        if (lastChance > first) next = lastChance;
        // A word split for the width still starts no line with a full stop.
        while (lastChance == first && next > first + 1 && !scripts::MayStartLine(at(next))) --next;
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
