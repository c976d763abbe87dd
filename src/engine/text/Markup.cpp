/*
 * Walks the text by byte offset and asks at each place whether a mark stands there; what is no
 * mark becomes a character that takes its look from the tags open at that moment. Parsing for
 * drawing and listing the marks share this one test, so text stripped of its marks loses just what
 * markup would not draw. The choice of digit forms is kept apart from any text, with a revision
 * that TextLayout compares to know when its results are stale.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/Local.h"
#include "engine/text/Scripts.h"
#include "engine/text/Utf8.h"

namespace yumbo {
namespace {

// Counted in bytes from the opening bracket through the closing one. A longer run stays ordinary
// text, and a stray bracket costs only a short search.
constexpr std::size_t kLongestTag = 24;
constexpr std::string_view kBreakMark = "<wbr>";

struct DigitForms {
    bool persian = false;
    uint32_t revision = 0;
};

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#f2403f"},    {"green", "#55c232"},
    {"blue", "#2f9bf0"},  {"yellow", "#ffcb21"}, {"orange", "#ff8a1f"}, {"purple", "#a555ee"}, {"cyan", "#22c7e8"},
};

// The whole string must be digits of the base: an empty one, one too large for 32 bits or one with
// a tail, such as 12px, gives nothing.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        if (value == name) value = hex;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    const auto number = ParseNumber(value.substr(1), 16);
    if (!number) return std::nullopt;
    // Eight digits end in the opacity: #ff8a1f80 gives the colour ff8a1f at 128 / 255, about 0.5.
    return value.size() == 7 ? Color::Hex(*number) : Color::Hex(*number >> 8, (*number & 0xFF) / 255.f);
}

// With a base size of 40, both 150% and 60 give 1.5. Zero is refused, so the tag is then drawn as
// text.
std::optional<float> ParseScale(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    const auto number = ParseNumber(value.substr(0, value.size() - percent), 10);
    if (!number || *number == 0) return std::nullopt;
    return *number / (percent ? 100 : baseSize);
}

// Each property has its own stack, so tags may close in a different order than they opened. Holds
// the style by reference, so the style must outlive it.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : _style(style) {}

    // Takes what stands between the brackets, and answers whether it was a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(_weights, std::optional(FontWeight::Heavy));
        if (tag == "/b") return Close(_weights);
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_scales);
        if (tag.starts_with("color=")) return Open(_colors, ParseColor(ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(_scales, ParseScale(ValueOf(tag), _style.size));
        return false;
    }

    // The innermost tag wins outright; scales do not multiply, so 50% inside 200% gives 0.5.
    StyledCharacter Style(char32_t codePoint) const {
        return {codePoint, _weights.empty() ? _style.weight : _weights.back(), _scales.empty() ? 1 : _scales.back(),
                _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        // An unreadable value opens nothing and leaves the tag to be drawn as written.
        return value.has_value();
    }

    static bool Close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        // A closing tag with nothing open is still a tag, and so is not drawn.
        return true;
    }

    const TextStyle& _style;
    std::vector<FontWeight> _weights;
    std::vector<Color> _colors;
    std::vector<float> _scales;
};

// The length of the mark that stands at `offset`, a tag, which `tags` then applies, or a break mark; 0 if none does.
std::size_t MarkAt(std::string_view text, std::size_t offset, OpenTags& tags) {
    const std::string_view rest = text.substr(offset);
    if (rest.starts_with(kBreakMark)) return kBreakMark.size();
    if (!rest.starts_with('<')) return 0;
    const std::size_t end = rest.substr(0, kLongestTag).find('>');
    return end != rest.npos && tags.Apply(rest.substr(1, end - 1)) ? end + 1 : 0;
}

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags(style);
    const bool persian = DrawsPersianDigits();
    bool mayBreak = false;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const std::size_t mark = style.markup ? MarkAt(text, offset, tags) : 0; mark > 0) {
            // Kept until the next character, so a break mark still counts when tags stand between
            // the two.
            mayBreak = mayBreak || text.substr(offset).starts_with(kBreakMark);
            offset += mark;
            continue;
        }
        const char32_t codePoint = utf8::Next(text, offset);
        characters.push_back(tags.Style(persian ? scripts::PersianFormOf(codePoint) : codePoint));
        characters.back().mayBreakBefore = std::exchange(mayBreak, false);
    }
    return characters;
}

std::vector<Mark> MarksIn(std::string_view text) {
    std::vector<Mark> marks;
    const TextStyle style;
    OpenTags tags(style);
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t mark = MarkAt(text, offset, tags);
        // Marks come out in order and never overlap, which WithoutMarkup relies on when it copies
        // the stretches between them.
        if (mark > 0) marks.push_back({offset, mark});
        offset += std::max<std::size_t>(mark, 1);
    }
    return marks;
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    std::size_t from = 0;
    for (const Mark& mark : MarksIn(text)) {
        plain += text.substr(from, mark.offset - from);
        from = mark.offset + mark.length;
    }
    return plain += text.substr(from);
}

void DrawPersianDigits(bool persian) {
    DigitForms& forms = Local<DigitForms>();
    // Setting the same value again leaves the revision alone, so no layout is redone for nothing.
    if (std::exchange(forms.persian, persian) != persian) ++forms.revision;
}

bool DrawsPersianDigits() { return Local<DigitForms>().persian; }

uint32_t DigitFormsRevision() { return Local<DigitForms>().revision; }

}  // namespace yumbo
