/*
 * Reorders a whole label for display while keeping its rich-text tags around the right words. The
 * text is read into units, each a character with its direction and the tags open on it, so that
 * letters join and move as if the tags were not there. Each line is then joined, reversed and has
 * its left-to-right stretches turned back; after that lam-alef pairs merge and the tags are
 * written anew. The tags are views into the decoded text, which must outlive the units.
 */
#include "player/localization/DisplayShaping.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/text/Utf8.h"
#include "player/api/CRorevuzConverter.h"
#include "player/localization/LetterForms.h"

namespace yumbo {
namespace {

using Text = std::u32string_view;
using OpenTags = std::vector<Text>;  // outermost first

enum class Direction { RightToLeft, LeftToRight, Neutral };

// A character, with the tags that are in force on it.
struct Unit {
    char32_t character;
    Direction direction;
    OpenTags tags;
};

// The range ends at 0xFEFC so that a byte order mark, 0xFEFF, does not pass for shaped text.
bool IsPresentationForm(char32_t c) { return (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC); }

bool IsEasternDigit(char32_t c) { return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9); }

Direction DirectionOf(char32_t c) {
    // Must come before the letter test, whose range includes the eastern digits. Braces count as
    // left-to-right so that {0} is turned back whole; as neutral characters they would come out as
    // }0{.
    if (IsEasternDigit(c) || c == U'{' || c == U'}') return Direction::LeftToRight;
    if (CRorevuzConverter::isRorevuzToRorevuz(c)) return Direction::RightToLeft;
    const bool isAsciiWord = (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    const bool isGeneralPunctuation = c >= 0x2000 && c <= 0x206F;
    return isAsciiWord || (c >= 0xC0 && !isGeneralPunctuation) ? Direction::LeftToRight : Direction::Neutral;
}

char32_t Mirrored(char32_t c) {
    constexpr Text kPairs = U"()[]«»";
    const size_t place = kPairs.find(c);
    // Partners sit at places 0 and 1, 2 and 3, 4 and 5, so flipping the lowest bit finds the other
    // one: ']' at 3 gives '[' at 2.
    return place == Text::npos ? c : kPairs[place ^ 1];
}

Text NameOf(Text tag) {
    tag.remove_prefix(tag.starts_with(U"</") ? 2 : 1);
    return tag.substr(0, tag.find_first_of(U"=>"));
}

// The rich-text tag that `text` begins with; empty when it begins with none.
Text LeadingTag(Text text) {
    if (!text.starts_with(U'<')) return {};
    // Without a '>' the search gives npos, and npos + 1 wraps to 0, so an unclosed tag comes out
    // empty and is read as plain characters.
    const Text tag = text.substr(0, text.find(U'>') + 1);
    if (tag.empty()) return {};
    const Text name = NameOf(tag);
    return name == U"b" || name == U"color" || name == U"size" ? tag : Text{};
}

// Tags yield no units of their own: one that encloses nothing disappears, and a closing tag with
// none open is dropped.
std::vector<Unit> ReadUnits(Text text) {
    std::vector<Unit> units;
    OpenTags tags;
    while (!text.empty()) {
        const Text tag = LeadingTag(text);
        if (tag.empty()) {
            units.push_back({text.front(), DirectionOf(text.front()), tags});
        } else if (!tag.starts_with(U"</")) {
            tags.push_back(tag);
        } else if (!tags.empty()) {
            tags.pop_back();
        }
        text.remove_prefix(std::max<size_t>(tag.size(), 1));
    }
    return units;
}

std::u32string WriteUnits(std::span<const Unit> units) {
    std::u32string text;
    OpenTags open;
    const auto changeTagsTo = [&](const OpenTags& wanted) {
        // Keeps the outer tags that both lists share, closes the rest from the innermost outwards,
        // then opens what is wanted. Going from color and b to color alone writes just the closing
        // b.
        const size_t shared = std::ranges::mismatch(open, wanted).in1 - open.begin();
        for (; open.size() > shared; open.pop_back()) text.append(U"</").append(NameOf(open.back())).append(U">");
        while (open.size() < wanted.size()) text += open.emplace_back(wanted[open.size()]);
    };
    for (const Unit& unit : units) {
        changeTagsTo(unit.tags);
        text += unit.character;
    }
    changeTagsTo({});
    return text;
}

// Even a lone letter gets its presentation form, which is how shaped text is recognised later.
void JoinLetters(std::span<Unit> line) {
    static const LetterTable letters = LetterTable::PersianAndArabic();
    char32_t previous = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        const char32_t current = line[i].character;
        const char32_t next = i + 1 < line.size() ? line[i + 1].character : 0;
        // The isolated form is looked up because its table entry stays a presentation form when
        // nothing joins. Neighbours are compared by their unshaped characters, hence the saved
        // `previous`.
        line[i].character = letters.FormOf(previous, letters.IsolatedFormOf(current), next);
        previous = current;
    }
}

// Lam and a following alef are always written as one sign. Takes joined letters in visual order, the alef first.
void MergeLamAlef(std::vector<Unit>& units) {
    constexpr char32_t kInitialLam = 0xFEDF;
    constexpr char32_t kMedialLam = 0xFEE0;
    constexpr char32_t kFirstLigature = 0xFEF5;  // then an isolated and a final form for each of:
    constexpr Text kFinalAlefs = U"\uFE82\uFE84\uFE88\uFE8E";
    for (size_t i = 0; i + 1 < units.size(); ++i) {
        const size_t alef = kFinalAlefs.find(units[i].character);
        const char32_t lam = units[i + 1].character;
        if (alef == Text::npos || (lam != kInitialLam && lam != kMedialLam)) continue;
        // A plain alef is at place 3, so after an initial lam the sign is 0xFEF5 + 6 = 0xFEFB, and
        // after a medial lam 0xFEFC.
        units[i].character = kFirstLigature + 2 * alef + (lam == kMedialLam ? 1 : 0);
        units.erase(units.begin() + i + 1);
    }
}

void Reorder(std::span<Unit> line) {
    const auto runs = [](Direction direction) { return [=](const Unit& unit) { return unit.direction == direction; }; };
    if (std::ranges::none_of(line, runs(Direction::RightToLeft))) return;
    // Joining needs the neighbours in reading order, so it comes before the reversal.
    JoinLetters(line);
    std::ranges::reverse(line);

    // Turn each left-to-right stretch back: from its first such character to its last before the next letter.
    for (auto unit = line.begin(); unit != line.end();) {
        if (unit->direction != Direction::LeftToRight) {
            unit->character = Mirrored(unit->character);
            ++unit;
            continue;
        }
        // Neutral characters at the end of the stretch are left out and mirrored with the rest. A
        // letter followed by (5) reverses to )5( and the letter; the brackets are swapped and it
        // reads (5) again. The step back stops at `unit` at the latest, which is left-to-right.
        auto end = std::find_if(unit, line.end(), runs(Direction::RightToLeft));
        while (std::prev(end)->direction == Direction::Neutral) --end;
        std::reverse(unit, end);
        unit = end;
    }
}

}  // namespace

std::string ShapeForDisplay(std::string_view text) {
    const std::u32string characters = utf8::Decode(text);
    const bool hasScript = std::ranges::any_of(characters, CRorevuzConverter::isRorevuzToRorevuz);
    // One presentation form anywhere leaves the whole text as it is, since shaping it again would
    // reverse it back.
    if (!hasScript || std::ranges::any_of(characters, IsPresentationForm)) return std::string(text);

    std::vector<Unit> units = ReadUnits(characters);
    for (auto start = units.begin(); start != units.end();) {
        // The break itself stays outside the line, so lines keep their order from top to bottom.
        const auto end = std::ranges::find(start, units.end(), U'\n', &Unit::character);
        Reorder({start, end});
        start = end == units.end() ? end : std::next(end);
    }
    // Merging erases units, which would invalidate the iterators of the loop above.
    MergeLamAlef(units);
    return utf8::Encode(WriteUnits(units));
}

std::string ApplyRTLfix(std::string_view text) {
    constexpr std::string_view kOpening = "<ignoreRTL>";
    constexpr std::string_view kClosing = "</ignoreRTL>";
    std::string result;
    while (!text.empty()) {
        std::string line(text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1));
        text.remove_prefix(line.size());
        // First opening and last closing tag, so inner pairs stay. The closing one is erased first
        // to keep the opening position valid.
        const size_t opening = line.find(kOpening);
        const size_t closing = line.rfind(kClosing);
        if (closing != std::string::npos && opening < closing)
            line.erase(closing, kClosing.size()).erase(opening, kOpening.size());
        result += line;
    }
    return result;
}

}  // namespace yumbo
