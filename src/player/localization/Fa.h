// A shaper for Persian alone. Unlike CRorevuzConverter it mirrors parentheses, orders quotation marks with the letters,
// writes the Arabic yeh as the Persian one, and gives braces no special meaning.
#pragma once

#include <string>
#include <string_view>

namespace yumbo::Fa {

// Shaped and in visual order.
std::string faConvert(std::string_view text);
std::string faConvertLine(std::string_view line);
// Shaped but in reading order, for a renderer that draws from right to left.
std::string faConvertRTL(std::string_view text);
std::string faConvertLineRTL(std::string_view line);

bool isRorevuz(char32_t c);
char32_t convertChar(char32_t prev, char32_t curr, char32_t next);

}  // namespace yumbo::Fa
