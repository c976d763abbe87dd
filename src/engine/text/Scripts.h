// The few things about writing systems that setting text needs to know.
#pragma once

#include <string_view>

namespace yumbo::scripts {

constexpr bool IsArabic(char32_t c) {
    return (c >= 0x0621 && c <= 0x065F) || (c >= 0x066E && c <= 0x06D3) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

// An Arabic-Indic digit (U+0660 to U+0669) as the Extended Arabic-Indic digit of the same value (U+06F0 to U+06F9),
// whose four, five and six have the shapes that Persian readers know. Anything else comes back as it is.
constexpr char32_t PersianFormOf(char32_t c) { return c >= 0x0660 && c <= 0x0669 ? c - 0x0660 + 0x06F0 : c; }

// Chinese and Japanese characters with their punctuation. Lines may break between them.
constexpr bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF60); }

constexpr bool IsCyrillic(char32_t c) { return c >= 0x0400 && c <= 0x04FF; }

constexpr bool IsHiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
constexpr bool IsKana(char32_t c) { return c >= 0x3041 && c <= 0x30FF; }

constexpr bool EndsClause(char32_t c) {
    return std::u32string_view(U"、。，！？：；").find(c) != std::u32string_view::npos;
}

constexpr bool MayStartLine(char32_t c) {
    return std::u32string_view(U"、。，．！？：；）」』】》ー…,.!?:;)%").find(c) == std::u32string_view::npos;
}
constexpr bool MayEndLine(char32_t c) {
    return std::u32string_view(U"（「『【《(").find(c) == std::u32string_view::npos;
}

// Controls, joiners, direction marks and variation selectors.
constexpr bool IsInvisible(char32_t c) {
    return c < U' ' || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

}  // namespace yumbo::scripts
