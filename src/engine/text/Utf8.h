// Conversions between UTF-8 and code points. Nothing here fails: every byte that is not part of a
// valid sequence reads as the replacement mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace yumbo::utf8 {

inline constexpr char32_t kReplacementMark = U'\uFFFD';

// Reads the code point at `offset`, which must lie inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t codePoint);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
std::string Encode(char32_t codePoint);

bool IsValid(std::string_view text);

// These count in code points.
std::size_t Length(std::string_view text);
std::string Substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

}  // namespace yumbo::utf8
