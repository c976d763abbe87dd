#include "standins/server/rules/Texts.h"

#include <algorithm>
#include <optional>

#include "engine/text/Utf8.h"
#include "framework/utility/StringExtensions.h"
#include "standins/server/net/Http.h"

namespace yumbo::server {
namespace {

struct Range {
    char32_t first, last;
};

// Characters that show nothing themselves, or steer the direction or shaping of others: soft hyphen, Arabic letter
// mark, the Hangul and Khmer fillers, Mongolian selectors, zero-width space, direction marks, embeddings, overrides and
// isolates, line and paragraph separators, word joiners and invisible operators, the byte-order mark, interlinear
// annotation, musical formatting and tags.
constexpr Range kInvisible[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5}, {0x180B, 0x180F},
    {0x200B, 0x200B}, {0x200E, 0x200F}, {0x2028, 0x202E},   {0x2060, 0x206F},   {0x3164, 0x3164}, {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE007F},
};

// Persian writes with the zero-width non-joiner, and emoji are made with the joiner and the variation selectors; each
// leans on the visible character before it.
bool IsAttached(char32_t c) {
    return c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
}

bool IsJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

bool IsControl(char32_t c, bool hasLines) {
    return (c < U' ' && !(hasLines && c == U'\n')) || (c >= 0x7F && c <= 0x9F);
}

bool IsInvisible(char32_t c) {
    return std::ranges::any_of(kInvisible, [c](Range range) { return c >= range.first && c <= range.last; });
}

// Counts the visible characters, or gives nothing for a name that could hide or disguise what is shown.
std::optional<std::size_t> VisibleLength(std::u32string_view name) {
    std::size_t visible = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const char32_t c = name[at];
        if (IsInvisible(c)) return std::nullopt;
        if (!IsAttached(c)) {
            ++visible;
            continue;
        }
        const bool isAfterVisible =
            at > 0 && !IsAttached(name[at - 1]) && !StringExtensions::IsWhiteSpace(name[at - 1]);
        const bool isBeforeVisible =
            at + 1 < name.size() && !IsAttached(name[at + 1]) && !StringExtensions::IsWhiteSpace(name[at + 1]);
        if (!isAfterVisible || (IsJoiner(c) && !isBeforeVisible)) return std::nullopt;
    }
    return visible;
}

}  // namespace

std::string Accepted(std::string_view text, TextLimits limits) {
    Require(utf8::IsValid(text), Status::NotAcceptable);
    std::string trimmed = StringExtensions::Trim(text);
    const std::u32string characters = utf8::Decode(trimmed);
    Require(std::ranges::none_of(characters, [&](char32_t c) { return IsControl(c, limits.hasLines); }),
            Status::NotAcceptable);
    const std::optional<std::size_t> length = limits.isName ? VisibleLength(characters) : characters.size();
    Require(length && *length >= limits.shortest && characters.size() <= limits.longest, Status::NotAcceptable);
    return trimmed;
}

}  // namespace yumbo::server
