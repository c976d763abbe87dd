// The few things about writing systems that setting text needs to know.
#pragma once

#include <string>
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

// The letter that an Arabic presentation form (the forms of shaped text) stands for; anything else, and a ligature,
// comes back as it is.
constexpr char32_t ArabicLetterOf(char32_t c) {
    // Presentation Forms-B give each letter from hamza on, in the order of the Arabic block, two forms or four.
    constexpr struct {
        char32_t letter;
        int forms;
    } kLetters[] = {{0x0621, 1}, {0x0622, 2}, {0x0623, 2}, {0x0624, 2}, {0x0625, 2}, {0x0626, 4},
                    {0x0627, 2}, {0x0628, 4}, {0x0629, 2}, {0x062A, 4}, {0x062B, 4}, {0x062C, 4},
                    {0x062D, 4}, {0x062E, 4}, {0x062F, 2}, {0x0630, 2}, {0x0631, 2}, {0x0632, 2},
                    {0x0633, 4}, {0x0634, 4}, {0x0635, 4}, {0x0636, 4}, {0x0637, 4}, {0x0638, 4},
                    {0x0639, 4}, {0x063A, 4}, {0x0641, 4}, {0x0642, 4}, {0x0643, 4}, {0x0644, 4},
                    {0x0645, 4}, {0x0646, 4}, {0x0647, 4}, {0x0648, 2}, {0x0649, 2}, {0x064A, 4}};
    // The Persian letters among Presentation Forms-A.
    constexpr struct {
        char32_t first, letter;
        int forms;
    } kPersian[] = {{0xFB56, 0x067E, 4}, {0xFB7A, 0x0686, 4}, {0xFB8A, 0x0698, 2},
                    {0xFB8E, 0x06A9, 4}, {0xFB92, 0x06AF, 4}, {0xFBFC, 0x06CC, 4}};
    char32_t first = 0xFE80;
    for (const auto& [letter, forms] : kLetters) {
        if (c >= first && c < first + forms) return letter;
        first += forms;
    }
    for (const auto& [firstForm, letter, forms] : kPersian) {
        if (c >= firstForm && c < firstForm + forms) return letter;
    }
    return c;
}

// Shaped text as the letters it was shaped from: a ligature of lam and alef is the two letters.
inline std::u32string ArabicLettersOf(std::u32string_view shaped) {
    constexpr std::u32string_view kAlefsOfLigatures = U"\u0622\u0623\u0625\u0627";  // two forms each, from U+FEF5
    std::u32string letters;
    for (const char32_t c : shaped) {
        if (c >= 0xFEF5 && c <= 0xFEFC) {
            letters += U'\u0644';
            letters += kAlefsOfLigatures[(c - 0xFEF5) / 2];
        } else {
            letters += ArabicLetterOf(c);
        }
    }
    return letters;
}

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
