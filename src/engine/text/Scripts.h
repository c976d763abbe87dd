// The few things about writing systems that setting text needs to know.
#pragma once

#include <string_view>

namespace yumbo::scripts {

constexpr bool IsArabic(char32_t c) {
    return (c >= 0x0621 && c <= 0x065F) || (c >= 0x066E && c <= 0x06D3) || (c >= 0xFB50 && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

// Chinese and Japanese characters with their punctuation. Lines may break between them.
constexpr bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF60); }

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
