// Names that other players would see otherwise than they were typed: invisible, blank, reordered or made of characters
// that nothing can show. The game's check refuses them before sending, and the server before storing.
#pragma once

#include <array>

namespace yumbo {

inline constexpr std::array kHidingNames = {
    // Zero-width, joiners at an edge or alone, direction overrides and isolates, soft hyphen, next line, line
    // separator,
    // byte-order mark, Hangul fillers, delete.
    "\u200B\u200B\u200B\u200B",
    "\u200C\u200C\u200C",
    "Ann\u200C",
    "\u200DAnn",
    "Ann\u202Eeve",
    "Ann\u2066Lee",
    "An\u00ADn",
    "An\u0085n",
    "An\u2028n",
    "Ann\uFEFF",
    "\u3164\u3164\u3164",
    "Ann\x7F",
    // Format characters of several scripts: Arabic number sign and end of ayah, Kaithi number sign, an Egyptian
    // hieroglyph joiner, a shorthand format letter overlap; a private-use character and a noncharacter.
    "Ann\u0600",
    "Ann\u06DD",
    "Ann\U000110BD",
    "Ann\U00013430",
    "Ann\U0001BCA0",
    "Ann\uE000",
    "Ann\uFFFF",
    // Nothing but blank Braille cells, a letter padded with them, one between words, or nothing but combining marks.
    "\u2800\u2800\u2800",
    "\u2800\u2800\u2800\u2800\u2800\u2800\u2800\u2800\u2800A\u2800\u2800\u2800\u2800\u2800\u2800\u2800\u2800\u2800",
    "Zo\u00EB \u2800 Kay",
    "\u0301\u0302\u0303\u0304",
};

// Names that show as they were typed, joiners and selectors where those belong.
inline constexpr std::array kShowingNames = {
    "Ann Lee",
    "R2D2",
    "\u0645\u06CC\u200C\u062E\u0648\u0627\u0645",
    "Ann \u2764\uFE0F",
    "\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F",
    "Zoë \u2807 Kay",
    "\u5C0F\u660E\u540C\u5B66",
    "\U0001F600\u200D\U0001F525 Ann",
};

}  // namespace yumbo
