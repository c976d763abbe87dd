#include "framework/validation/NameCharacters.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "framework/utility/Regex.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo::NameCharacters {
namespace {

struct Range {
    char32_t first, last;
};

// Characters that show nothing themselves though their category says otherwise: the combining grapheme joiner, the
// Hangul and Khmer fillers, Mongolian selectors, line and paragraph separators, the blank Braille cell, and the
// halfwidth Hangul filler.
constexpr Range kBlank[] = {
    {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},
    {0x2028, 0x2029}, {0x2800, 0x2800}, {0x3164, 0x3164}, {0xFFA0, 0xFFA0},
};

// Controls, format characters (direction marks, embeddings, soft hyphens, tags and the like), surrogates, private use
// and unassigned code points; the two joiners are judged by where they stand.
constexpr std::string_view kHidden = R"((?![\x{200C}\x{200D}])\p{C})";
constexpr std::string_view kLetterOrDigit = R"([\p{L}\p{N}])";

// Persian writes with the zero-width non-joiner, and emoji are made with the joiner and the variation selectors; each
// leans on the visible character before it.
bool IsAttached(char32_t c) {
    return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

bool IsBlank(char32_t c) {
    return std::ranges::any_of(kBlank, [c](Range range) { return c >= range.first && c <= range.last; });
}

bool IsVisible(char32_t c) { return !IsAttached(c) && !StringExtensions::IsWhiteSpace(c); }

}  // namespace

std::optional<std::size_t> VisibleLength(std::string_view name) {
    if (!utf8::IsValid(name) || Regex(kHidden).IsMatch(name) || !Regex(kLetterOrDigit).IsMatch(name))
        return std::nullopt;
    const std::u32string characters = utf8::Decode(name);
    std::size_t visible = 0;
    for (std::size_t at = 0; at < characters.size(); ++at) {
        const char32_t c = characters[at];
        if (IsBlank(c)) return std::nullopt;
        if (!IsAttached(c)) {
            ++visible;
            continue;
        }
        const bool isAfterVisible = at > 0 && IsVisible(characters[at - 1]);
        const bool isBeforeVisible = at + 1 < characters.size() && IsVisible(characters[at + 1]);
        if (!isAfterVisible || (IsJoiner(c) && !isBeforeVisible)) return std::nullopt;
    }
    return visible;
}

}  // namespace yumbo::NameCharacters
